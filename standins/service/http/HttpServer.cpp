#include "service/http/HttpServer.h"

#include <httplib.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <fcntl.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <list>
#include <ranges>

namespace Zorbel::Service {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
// Far beyond what the game sends, and what a browser sends with its cookies.
constexpr std::size_t kMaxHeadBytes = 32 * 1024;
constexpr std::size_t kWorkers = 8;
// Loopback brings a whole request in milliseconds; from its acceptance, a connection has this long to send it.
constexpr auto kArrivalTime = 5s;
// A reply that the client takes nothing of for this long is abandoned.
constexpr auto kWriteTime = 5s;
// A connection whose client asked for it to be closed after the reply is closed once the client has closed its end,
// or after this long: a client that still counts its request as being sent when the line closes takes the reply that
// came for lost.
constexpr auto kLingerTime = 2s;
// Requests that have not come whole yet, and those that wait for a worker. A new connection beyond either bound hangs
// up on the one that has waited longest for its request to come.
constexpr std::size_t kMaxConnections = 512;
constexpr std::size_t kMaxWaitingBytes = 64 * 1024 * 1024;
// Far fewer than that many connections.
constexpr std::size_t kAcceptsARound = 64;

HttpRequest Convert(const httplib::Request& from, std::string client) {
    HttpRequest request{{from.method, from.target, {}, from.body}, from.path, from.params, std::move(client)};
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

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// The local user whose socket is the other end of a loopback connection, as "uid N", from the kernel's own record
/// of that one socket, found by its addresses. A socket that no process holds any more (its client closed it, and
/// will not read the reply) has no owner: such connections are all one client, `kUnknownClient`.
std::string ClientOf(socket_t connection) {
    sockaddr_in peer{};
    sockaddr_in local{};
    socklen_t peerLength = sizeof peer;
    socklen_t localLength = sizeof local;
    if (::getpeername(connection, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0 ||
        ::getsockname(connection, reinterpret_cast<sockaddr*>(&local), &localLength) != 0 || peer.sin_family != AF_INET)
        return kUnknownClient;
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } question{};
    question.header = {.nlmsg_len = sizeof question, .nlmsg_type = SOCK_DIAG_BY_FAMILY, .nlmsg_flags = NLM_F_REQUEST};
    question.request.sdiag_family = AF_INET;
    question.request.sdiag_protocol = IPPROTO_TCP;
    question.request.idiag_states = ~0U;
    // Seen from the client's socket, its own end is this connection's peer.
    question.request.id.idiag_sport = peer.sin_port;
    question.request.id.idiag_dport = local.sin_port;
    question.request.id.idiag_src[0] = peer.sin_addr.s_addr;
    question.request.id.idiag_dst[0] = local.sin_addr.s_addr;
    question.request.id.idiag_cookie[0] = question.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    const int diag = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (diag < 0)
        return kUnknownClient;
    sockaddr_nl kernel{.nl_family = AF_NETLINK};
    alignas(nlmsghdr) char reply[4096];
    ssize_t received = -1;
    // The kernel answers while it takes the question.
    if (::sendto(diag, &question, sizeof question, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) ==
        sizeof question)
        received = ::recv(diag, reply, sizeof reply, MSG_DONTWAIT);
    ::close(diag);
    const auto* header = reinterpret_cast<const nlmsghdr*>(reply);
    if (received < 0 || !NLMSG_OK(header, static_cast<std::size_t>(received)) ||
        header->nlmsg_type != SOCK_DIAG_BY_FAMILY || header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
        return kUnknownClient;
    const auto* socket = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
    return socket->idiag_inode == 0 ? kUnknownClient : "uid " + std::to_string(socket->idiag_uid);
}

/// Writes to a socket that does not block, giving up when the client takes nothing for `kWriteTime`.
bool SendAll(socket_t socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
        pollfd writable{socket, POLLOUT, 0};
        if (::poll(&writable, 1, static_cast<int>(std::chrono::milliseconds(kWriteTime).count())) <= 0 &&
            errno != EINTR)
            return false;
    }
    return true;
}

/// A request that has come whole, for the library to read; its reply goes straight to the socket.
class ArrivedStream : public httplib::Stream {
public:
    ArrivedStream(socket_t socket, std::string bytes) : socket_(socket), bytes_(std::move(bytes)) {}

    bool is_readable() const override { return read_ < bytes_.size(); }
    bool is_writable() const override { return true; }

    /// Past the request there is nothing: a worker never waits for a client.
    ssize_t read(char* ptr, std::size_t size) override {
        const std::size_t taken = std::min(size, bytes_.size() - read_);
        std::copy_n(bytes_.data() + read_, taken, ptr);
        read_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* ptr, std::size_t size) override {
        return SendAll(socket_, {ptr, size}) ? static_cast<ssize_t>(size) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { ip = kLoopback, port = 0; }
    void get_local_ip_and_port(std::string& ip, int& port) const override { ip = kLoopback, port = 0; }
    socket_t socket() const override { return socket_; }

private:
    socket_t socket_;
    std::string bytes_;
    std::size_t read_ = 0;
};

/// The status line, headers and body of a refusal that is sent before the library has seen the request.
std::string RawReply(const HttpReply& reply, std::string_view reason) {
    return "HTTP/1.1 " + std::to_string(reply.status) + ' ' + std::string(reason) +
           "\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: " + std::to_string(reply.body.size()) +
           "\r\nConnection: close\r\n\r\n" + reply.body;
}

} // namespace

/// Takes in each connection's request whole, by itself and without a worker, and only then hands it to one of the
/// workers, which serve it and hand the connection back to wait for its next request, its time starting again. An idle
/// or slow client therefore keeps no worker from the others, and is hung up on when its time since acceptance or its
/// last reply is over. It knows its open sockets, which lets it stall a client and stop at once.
class HttpServer::Listener : public httplib::Server {
public:
    explicit Listener(const HttpServer::Handler& handler) : handler_(handler) {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Deliver(handler_(Convert(request, ClientOf(Socket()))), response);
        };
        Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
        set_payload_max_length(kMaxBodyBytes);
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

    ~Listener() override {
        Stop();
        ::close(wake_);
    }

    int Bind(int port) {
        // The default options would let two services share a port.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        const int bound = port == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, port) ? port : -1;
        if (bound < 0)
            throw std::runtime_error("cannot listen on port " + std::to_string(port) +
                                     ": is it taken by another program?");
        ::listen(svr_sock_, SOMAXCONN); // The library's queue of five overflows when a game synchronises.
        ::fcntl(svr_sock_, F_SETFL, ::fcntl(svr_sock_, F_GETFL) | O_NONBLOCK);
        return bound;
    }

    void Start() {
        for (std::size_t worker = 0; worker < kWorkers; ++worker)
            workers_.emplace_back(std::bind_front(&Listener::Work, this));
        door_ = std::jthread(std::bind_front(&Listener::Receive, this));
    }

    /// Hangs up on every client rather than wait for it, and listens no more.
    void Stop() {
        {
            const std::scoped_lock lock(mutex_);
            hungUp_ = true;
            for (const auto& [worker, connection] : serving_)
                ::shutdown(connection, SHUT_RDWR);
        }
        ready_.notify_all();
        door_.request_stop();
        Wake();
        door_ = {};
        workers_.clear();
        const std::scoped_lock lock(mutex_);
        for (const auto& arrived : queue_)
            ::close(arrived.socket);
        queue_.clear();
        for (const auto& [answered, lingers] : std::exchange(answered_, {}))
            ::close(answered);
        if (svr_sock_ != INVALID_SOCKET)
            ::close(svr_sock_.exchange(INVALID_SOCKET));
    }

    int Stalled() const { return stalled_; }
    int EndedStalls() const { return endedStalls_; }

private:
    /// Only replies that come from the handler carry it.
    static constexpr auto kHandledHeader = "Cache-Control";

    /// A connection whose request has not come whole yet.
    struct Waiting {
        socket_t socket;
        Clock::time_point deadline;
        std::string bytes{};
        std::size_t whole = std::string::npos; ///< How long the request is, once its head has come.
        bool refused = false;                  ///< Answered already; what else comes is read and dropped.
    };

    struct Arrived {
        socket_t socket;
        std::string bytes;
    };

    void Wake() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
    }

    /// The one thread that accepts connections and reads requests until they are whole.
    void Receive(const std::stop_token& stop) {
        std::list<Waiting> waiting; // Oldest first.
        std::size_t waitingBytes = 0;
        const auto hangUp = [&](std::list<Waiting>::iterator connection) {
            waitingBytes -= connection->bytes.size();
            ::close(connection->socket);
            return waiting.erase(connection);
        };
        std::vector<pollfd> polled;
        while (!stop.stop_requested()) {
            // When every connection has come whole, newcomers wait until a worker is done with one.
            const bool room = !waiting.empty() || Queued() < kMaxConnections;
            polled.assign({{wake_, POLLIN, 0}, {svr_sock_, static_cast<short>(room ? POLLIN : 0), 0}});
            auto soonest = Clock::now() + 1s;
            for (const Waiting& connection : waiting) {
                polled.push_back({connection.socket, POLLIN, 0});
                soonest = std::min(soonest, connection.deadline);
            }
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now());
            if (::poll(polled.data(), polled.size(), static_cast<int>(std::max(wait.count(), 0L))) < 0 &&
                errno != EINTR)
                break;
            if (stop.stop_requested())
                break;
            if ((polled[0].revents & POLLIN) != 0) {
                std::uint64_t count = 0;
                [[maybe_unused]] const auto read = ::read(wake_, &count, sizeof count);
            }
            // Only those polled, in the order of the pollfds; newcomers are read on the next round.
            auto connection = waiting.begin();
            for (std::size_t index = 2; index < polled.size(); ++index) {
                if (polled[index].revents != 0) {
                    const std::size_t before = connection->bytes.size();
                    const bool open = ReadMore(*connection);
                    waitingBytes += connection->bytes.size() - before;
                    if (!open) {
                        connection = hangUp(connection);
                        continue;
                    }
                    if (!connection->refused && connection->bytes.size() >= connection->whole) {
                        waitingBytes -= connection->bytes.size();
                        Hand({connection->socket, std::move(connection->bytes)});
                        connection = waiting.erase(connection);
                        continue;
                    }
                }
                ++connection;
            }
            // An answered connection waits for its next request as a new one does, or lingers until it is closed.
            for (const auto& [answered, lingers] : Answered())
                waiting.push_back(
                    {answered, Clock::now() + (lingers ? kLingerTime : kArrivalTime), {}, std::string::npos, lingers});
            const auto now = Clock::now();
            for (connection = waiting.begin(); connection != waiting.end();)
                connection = connection->deadline <= now ? hangUp(connection) : std::next(connection);
            if ((polled[1].revents & POLLIN) != 0) {
                // A few at a time, the rest on the next rounds: a connection whose request has come is read on the
                // round after its acceptance, before newcomers could have displaced it, however fast those come.
                socket_t accepted = INVALID_SOCKET;
                for (std::size_t taken = 0;
                     taken < kAcceptsARound && (accepted = ::accept4(svr_sock_, nullptr, nullptr,
                                                                     SOCK_NONBLOCK | SOCK_CLOEXEC)) != INVALID_SOCKET;
                     ++taken) {
                    const int yes = 1;
                    ::setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
                    waiting.push_back({accepted, Clock::now() + kArrivalTime});
                    while (!waiting.empty() &&
                           (waiting.size() + Queued() > kMaxConnections || waitingBytes > kMaxWaitingBytes))
                        hangUp(waiting.begin());
                }
            }
        }
        for (const Waiting& connection : waiting)
            ::close(connection.socket);
    }

    /// Reads what has come; false when the connection is over.
    static bool ReadMore(Waiting& connection) {
        char chunk[16 * 1024];
        const auto received = ::recv(connection.socket, chunk, sizeof chunk, MSG_DONTWAIT);
        if (received < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        if (received == 0)
            return false;
        if (connection.refused)
            return true;
        connection.bytes.append(chunk, static_cast<std::size_t>(received));
        if (connection.whole == std::string::npos) {
            const auto headEnd = connection.bytes.find("\r\n\r\n");
            if (std::min(headEnd, connection.bytes.size()) > kMaxHeadBytes)
                return Refuse(connection, 431, "Request Header Fields Too Large", "The request's headers are too long");
            if (headEnd == std::string::npos)
                return true;
            const auto length = ContentLength(std::string_view(connection.bytes).substr(0, headEnd));
            if (length && *length > kMaxBodyBytes)
                return Refuse(connection, 413, "Payload Too Large", "The request's body is too long");
            // Without a usable length the library refuses the request from its head.
            connection.whole = headEnd + 4 + length.value_or(0);
            // A client that waits to be asked for its body is asked here, where the body is read.
            if (connection.bytes.size() < connection.whole &&
                Lower(std::string_view(connection.bytes).substr(0, headEnd)).find("\r\nexpect: 100-continue") !=
                    std::string::npos)
                return SendAll(connection.socket, "HTTP/1.1 100 Continue\r\n\r\n");
        }
        return true;
    }

    /// The length that the head gives its body, or none when it gives none that can be read as such.
    static std::optional<std::size_t> ContentLength(std::string_view head) {
        for (const auto line : std::views::split(head, std::string_view("\r\n"))) {
            const std::string_view text(line.begin(), line.end());
            const auto colon = text.find(':');
            if (colon == std::string_view::npos || Lower(text.substr(0, colon)) != "content-length")
                continue;
            auto value = text.substr(colon + 1);
            value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
            std::size_t length = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (error == std::errc::result_out_of_range)
                return std::numeric_limits<std::size_t>::max();
            return error == std::errc() ? std::optional(length) : std::nullopt;
        }
        return 0;
    }

    /// Answers at once, and then reads what else comes until the client hangs up or its time is over, so that the
    /// client sees the reply rather than a reset.
    static bool Refuse(Waiting& connection, int status, std::string_view reason, const std::string& message) {
        connection.refused = true;
        connection.bytes.clear();
        if (!SendAll(connection.socket, RawReply(Refusal(status, ErrorId::Malformed, message).Reply(), reason)))
            return false;
        ::shutdown(connection.socket, SHUT_WR);
        return true;
    }

    /// The connections that workers have answered since the last call, and whether each is to be closed.
    std::vector<std::pair<socket_t, bool>> Answered() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(answered_, {});
    }

    std::size_t Queued() {
        const std::scoped_lock lock(mutex_);
        return queue_.size();
    }

    void Hand(Arrived arrived) {
        {
            const std::scoped_lock lock(mutex_);
            queue_.push_back(std::move(arrived));
        }
        ready_.notify_one();
    }

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (true) {
            ready_.wait(lock, stop, [this] { return hungUp_ || !queue_.empty(); });
            if (hungUp_ || stop.stop_requested())
                return;
            Arrived arrived = std::move(queue_.front());
            queue_.pop_front();
            serving_[std::this_thread::get_id()] = arrived.socket;
            lock.unlock();
            ArrivedStream stream(arrived.socket, std::move(arrived.bytes));
            bool closedByClient = false;
            // A reply that was cut, dropped or not taken ends its connection at once.
            const bool whole = process_request(stream, false, closedByClient, Normalise);
            lock.lock();
            serving_.erase(std::this_thread::get_id());
            if (!whole || hungUp_) {
                ::close(arrived.socket);
                continue;
            }
            answered_.emplace_back(arrived.socket, closedByClient);
            Wake();
        }
    }

    socket_t Socket() {
        const std::scoped_lock lock(mutex_);
        return serving_.at(std::this_thread::get_id());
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
    void Drop() { ::shutdown(Socket(), SHUT_RDWR); }

    void Stall() {
        pollfd connection{Socket(), POLLRDHUP, 0};
        ++stalled_;
        while (::poll(&connection, 1, -1) < 0 && errno == EINTR) {
        }
        --stalled_;
        ++endedStalls_;
        ::shutdown(connection.fd, SHUT_RDWR);
    }

    HttpServer::Handler handler_;
    std::mutex mutex_;
    std::deque<Arrived> queue_;
    std::map<std::thread::id, socket_t> serving_;
    std::vector<std::pair<socket_t, bool>> answered_;
    bool hungUp_ = false;
    std::condition_variable_any ready_;
    std::atomic<int> stalled_ = 0;
    std::atomic<int> endedStalls_ = 0;
    int wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    std::vector<std::jthread> workers_;
    std::jthread door_;
};

HttpServer::HttpServer(int port, const Handler& handler)
    : listener_(std::make_unique<Listener>(handler)), port_(listener_->Bind(port)) {
    listener_->Start();
}

HttpServer::~HttpServer() = default;

int HttpServer::StalledRequests() const {
    return listener_->Stalled();
}

int HttpServer::EndedStalls() const {
    return listener_->EndedStalls();
}

} // namespace Zorbel::Service
