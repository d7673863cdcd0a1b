#include "service/http/HttpServer.h"

#include <httplib.h>
#include <poll.h>

#include <algorithm>
#include <condition_variable>

namespace Zorbel::Service {
namespace {

constexpr auto kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
constexpr std::size_t kWorkers = 8;
// Loopback brings a whole request in milliseconds. A client that trickles one in would keep a worker from the others.
constexpr auto kArrivalTime = std::chrono::seconds(5);
constexpr auto kArrivalCheck = std::chrono::milliseconds(100);

HttpRequest Convert(const httplib::Request& from) {
    HttpRequest request{{from.method, from.target, {}, from.body}, from.path, from.params};
    for (const auto& [name, value] : from.headers) {
        std::string lowerCase = name;
        std::ranges::transform(name, lowerCase.begin(), [](unsigned char c) { return std::tolower(c); });
        request.headers[lowerCase] = value;
    }
    return request;
}

void Fill(httplib::Response& response, const HttpReply& reply) {
    response.status = reply.status;
    if (!reply.body.empty())
        response.set_content(reply.body, reply.contentType);
}

/// Clients silently repeat a request whose connection just closes, so the cut comes after the headers.
void FillAndCut(httplib::Response& response, const HttpReply& reply) {
    response.status = reply.status;
    response.set_content_provider(
        reply.body.size() + 1, reply.contentType,
        [half = reply.body.substr(0, reply.body.size() / 2)](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(half.data(), half.size());
            return false;
        });
}

void Normalise(httplib::Request& request) {
    // Compressing costs more than it saves on loopback.
    request.headers.erase("Accept-Encoding");
    // Without a length the library would wait for a body until the connection ends.
    if (!request.has_header("Content-Length"))
        request.set_header("Content-Length", "0");
}

} // namespace

/// Serves one request a connection and knows its open sockets, which lets it stall a client, hang up on one that is
/// too slow to send its request, and stop at once.
class HttpServer::Listener : public httplib::Server {
public:
    explicit Listener(const HttpServer::Handler& handler) {
        const auto serve = [this, handler](const httplib::Request& request, httplib::Response& response) {
            Arrived();
            Deliver(handler(Convert(request)), response);
        };
        Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
        new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
        set_tcp_nodelay(true);
        set_payload_max_length(kMaxBodyBytes);
        // The default options would let two services share a port.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        // The size limit holds only for a body that is sent as it is, with its length.
        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            if (!request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding"))
                return HandlerResponse::Unhandled;
            response.status = 411;
            return HandlerResponse::Handled;
        });
        // Gives a backend error body to the requests that the library refuses by itself.
        set_error_handler([](const httplib::Request&, httplib::Response& response) {
            if (!response.has_header(kHandledHeader))
                Fill(response, Refusal(response.status, ErrorId::Malformed, "Unacceptable request").Reply());
        });
    }

    int Bind(int port) {
        const int bound = port == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, port) ? port : -1;
        if (bound < 0)
            throw std::runtime_error("cannot listen on port " + std::to_string(port) +
                                     ": is it taken by another program?");
        ::listen(svr_sock_, SOMAXCONN); // The library's queue of five overflows when a game synchronises.
        return bound;
    }

    void HangUp() {
        const std::scoped_lock lock(mutex_);
        hungUp_ = true;
        for (const auto& [worker, connection] : connections_)
            ::shutdown(connection.socket, SHUT_RDWR);
    }

    int Stalled() const { return stalled_; }

private:
    /// Only replies that come from the handler carry it.
    static constexpr auto kHandledHeader = "Cache-Control";

    struct Connection {
        socket_t socket;
        std::chrono::steady_clock::time_point deadline;
        bool arrived = false;
    };

    socket_t Socket() const { return connections_.at(std::this_thread::get_id()).socket; }

    void Arrived() {
        const std::scoped_lock lock(mutex_);
        connections_.at(std::this_thread::get_id()).arrived = true;
    }

    /// Hangs up on each client whose request has not come whole in time; the library then gives up reading it.
    void WatchArrivals(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (!stop.stop_requested()) {
            watch_.wait_for(lock, stop, kArrivalCheck, [] { return false; });
            const auto now = std::chrono::steady_clock::now();
            for (auto& [worker, connection] : connections_) {
                if (!connection.arrived && connection.deadline <= now) {
                    connection.arrived = true;
                    ::shutdown(connection.socket, SHUT_RDWR);
                }
            }
        }
    }

    void Deliver(const HttpReply& reply, httplib::Response& response) {
        response.set_header(kHandledHeader, "no-store");
        switch (reply.delivery) {
        case HttpReply::Delivery::Whole: return Fill(response, reply);
        case HttpReply::Delivery::Cut: return FillAndCut(response, reply);
        case HttpReply::Delivery::Never: return Stall();
        case HttpReply::Delivery::Dropped: return Drop();
        }
    }

    /// Before a byte of the reply: the library's writes then fail, and it closes the connection.
    void Drop() {
        const std::scoped_lock lock(mutex_);
        ::shutdown(Socket(), SHUT_RDWR);
    }

    void Stall() {
        std::unique_lock lock(mutex_);
        pollfd connection{Socket(), POLLRDHUP, 0};
        lock.unlock();
        ++stalled_;
        while (::poll(&connection, 1, -1) < 0 && errno == EINTR) {
        }
        --stalled_;
        ::shutdown(connection.fd, SHUT_RDWR);
    }

    bool process_and_close_socket(socket_t socket) override {
        bool served = false;
        std::unique_lock lock(mutex_);
        if (!hungUp_) {
            connections_[std::this_thread::get_id()] = {socket, std::chrono::steady_clock::now() + kArrivalTime};
            lock.unlock();
            served = httplib::detail::process_client_socket(
                socket, read_timeout_sec_, 0, write_timeout_sec_, 0, [this](httplib::Stream& stream) {
                    bool closedByClient = false;
                    return process_request(stream, true, closedByClient, Normalise);
                });
            lock.lock();
            connections_.erase(std::this_thread::get_id());
        }
        ::close(socket);
        return served;
    }

    std::mutex mutex_;
    std::map<std::thread::id, Connection> connections_;
    bool hungUp_ = false;
    std::atomic<int> stalled_ = 0;
    std::condition_variable_any watch_;
    std::jthread watcher_{std::bind_front(&Listener::WatchArrivals, this)}; // Last, as it uses the rest.
};

HttpServer::HttpServer(int port, const Handler& handler)
    : listener_(std::make_unique<Listener>(handler)), port_(listener_->Bind(port)),
      thread_([this] { listener_->listen_after_bind(); }) {
    // The library ignores a stop that comes before its loop runs.
    while (!listener_->is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer() {
    listener_->stop();
    listener_->HangUp();
}

int HttpServer::StalledRequests() const {
    return listener_->Stalled();
}

} // namespace Zorbel::Service
