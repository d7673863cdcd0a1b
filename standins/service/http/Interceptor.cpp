/*
 * Asks first whether a fault is due, and otherwise passes the request to the handler. Some faults
 * answer in the handler's place, others run it and then spoil its reply. Faults come from a list
 * filled in advance or from a seeded random draw. Requests may come on several threads, so mutex_
 * guards the faults, the kept requests and the record, but it is let go before the handler runs.
 */
#include "service/http/Interceptor.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Zorbel::Service {
namespace {

// An empty method fits every request, and the target need only occur somewhere in the request's:
// "/profiles" fits "/v1/profiles/7" too.
bool Matches(const ReceivedRequest& request, const std::string& method, const std::string& target) {
    return (method.empty() || request.method == method) && request.target.find(target) != std::string::npos;
}

Fault RandomFault(std::mt19937& random) {
    const std::array faults{
        Fault{.status = 500, .body = ErrorBody(500, static_cast<int>(ErrorId::Internal))},
        Fault{.status = 502, .body = "<html>Bad Gateway</html>"},
        Fault{.kind = Fault::Kind::CutBeforeStoring},
        Fault{.kind = Fault::Kind::CutAfterStoring},
    };
    return faults[random() % faults.size()];
}

bool DidWork(const HttpReply& reply) {
    return reply.status < 300 && !reply.repeated;
}

} // namespace

Interceptor::Interceptor(HttpServer::Handler handler, bool record) : handler_(std::move(handler)), record_(record) {}

HttpReply Interceptor::Handle(const HttpRequest& request) {
    const auto fault = TakeFault(request);
    bool didWork = false;
    HttpReply reply = fault ? Spoil(request, *fault, didWork) : handler_(request);
    if (record_) {
        const std::scoped_lock lock(mutex_);
        ReceivedRequest& received = requests_.emplace_back(request);
        // 0 marks a reply that the client does not get whole, whatever status it carries.
        received.status = reply.delivery == HttpReply::Delivery::Whole ? reply.status : 0;
        received.didWork = fault ? didWork : DidWork(reply);
    }
    // A request that StoreLate has just put into late_ would match itself as its own successor, so
    // spoiled requests are left out.
    if (!fault)
        DoLate(request);
    return reply;
}

void Interceptor::DoLate(const HttpRequest& successor) {
    std::vector<HttpRequest> due;
    {
        const std::scoped_lock lock(mutex_);
        // The same access token: from the same device, since the uploads of one device follow one another.
        const auto [first, last] = std::ranges::remove_if(late_, [&successor](const HttpRequest& held) {
            return held.method == successor.method && held.target == successor.target &&
                   held.Header("x-access-token") == successor.Header("x-access-token");
        });
        due.assign(std::make_move_iterator(first), std::make_move_iterator(last));
        late_.erase(first, last);
    }
    // Called once the block has let go of mutex_, which DoNow locks again: one thread cannot lock
    // a std::mutex twice.
    DoNow(due);
}

// The replies go to nobody. With recording on, a request can stand in requests_ twice: with status
// 0 from when it came, and with the handler's status from now.
void Interceptor::DoNow(const std::vector<HttpRequest>& requests) {
    for (const HttpRequest& held : requests) {
        const HttpReply reply = handler_(held);
        if (record_) {
            const std::scoped_lock lock(mutex_);
            ReceivedRequest& received = requests_.emplace_back(held);
            received.status = reply.status;
            received.didWork = DidWork(reply);
        }
    }
}

void Interceptor::ReleaseHeld() {
    std::vector<HttpRequest> due;
    {
        const std::scoped_lock lock(mutex_);
        // Emptied in the same step under the lock, so that two calls cannot do the same request
        // twice.
        due = std::exchange(held_, {});
    }
    DoNow(due);
}

std::optional<Fault> Interceptor::TakeFault(const HttpRequest& request) {
    const std::scoped_lock lock(mutex_);
    for (Fault& fault : faults_) {
        if (fault.times > 0 && Matches(request, fault.method, fault.target)) {
            --fault.times;
            return fault;
        }
    }
    // Drawn only when no listed fault fits, and under the lock, since threads share random_. A
    // seed repeats its faults only if the requests come in the same order.
    if (failsRandomly_(random_))
        return RandomFault(random_);
    return std::nullopt;
}

// Only the kinds that call work() set didWork; for the others the caller's value stands.
HttpReply Interceptor::Spoil(const HttpRequest& request, const Fault& fault, bool& didWork) {
    const auto work = [&] {
        HttpReply reply = handler_(request);
        didWork = DidWork(reply);
        return reply;
    };
    switch (fault.kind) {
    case Fault::Kind::Stall: return {.delivery = HttpReply::Delivery::Never};
    case Fault::Kind::StoreLate: {
        const std::scoped_lock lock(mutex_);
        late_.push_back(request);
        return {.delivery = HttpReply::Delivery::Never};
    }
    case Fault::Kind::Hold: {
        const std::scoped_lock lock(mutex_);
        held_.push_back(request);
        return {.delivery = HttpReply::Delivery::Never};
    }
    case Fault::Kind::CutBeforeStoring: return {.body = "{}", .delivery = HttpReply::Delivery::Cut};
    case Fault::Kind::CutAfterStoring: return {.body = work().body, .delivery = HttpReply::Delivery::Cut};
    case Fault::Kind::DropAfterStoring: work(); return {.delivery = HttpReply::Delivery::Dropped};
    case Fault::Kind::Reply: break;
    }
    return {fault.status, fault.body};
}

std::vector<ReceivedRequest> Interceptor::Requests(const std::string& method, const std::string& target) const {
    const std::scoped_lock lock(mutex_);
    std::vector<ReceivedRequest> matching;
    std::ranges::copy_if(requests_, std::back_inserter(matching),
                         [&](const auto& request) { return Matches(request, method, target); });
    return matching;
}

void Interceptor::ClearRequests() {
    const std::scoped_lock lock(mutex_);
    requests_.clear();
}

// Queues behind earlier faults: of two with times 1 for one target, the first request gets the
// older and the second the newer. Used-up faults stay in the list at 0 and are passed over.
void Interceptor::FailNext(Fault fault) {
    const std::scoped_lock lock(mutex_);
    faults_.push_back(std::move(fault));
}

void Interceptor::FailRandomly(double probability, std::uint32_t seed) {
    const std::scoped_lock lock(mutex_);
    failsRandomly_ = std::bernoulli_distribution(probability);
    random_.seed(seed);
}

// Requests still kept in late_ and held_ are dropped without being done; the record stays.
void Interceptor::ClearFaults() {
    const std::scoped_lock lock(mutex_);
    faults_.clear();
    late_.clear();
    held_.clear();
    failsRandomly_ = std::bernoulli_distribution(0);
}

} // namespace Zorbel::Service
