#pragma once

#include "service/http/HttpServer.h"

#include <mutex>
#include <optional>
#include <random>

namespace Zorbel::Service {

/// Sits in front of the real handler so that tests can see the requests and spoil the replies.
class Interceptor {
public:
    Interceptor(HttpServer::Handler handler, bool record);

    HttpReply Handle(const HttpRequest& request);

    std::vector<ReceivedRequest> Requests(const std::string& method, const std::string& target) const;
    void ClearRequests();

    void FailNext(Fault fault);
    void FailRandomly(double probability, std::uint32_t seed);
    void ClearFaults();
    void ReleaseHeld();

private:
    std::optional<Fault> TakeFault(const HttpRequest& request);
    /// Tells in `didWork` whether the service did the work of the request that it spoils.
    HttpReply Spoil(const HttpRequest& request, const Fault& fault, bool& didWork);
    /// Does the work of the requests held back for `successor`, which has just been done.
    void DoLate(const HttpRequest& successor);
    /// Does the work of requests that never got their answer, and records them.
    void DoNow(const std::vector<HttpRequest>& requests);

    HttpServer::Handler handler_;
    bool record_;
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> requests_;
    std::vector<Fault> faults_;
    std::vector<HttpRequest> late_;
    std::vector<HttpRequest> held_;
    std::bernoulli_distribution failsRandomly_{0};
    std::mt19937 random_;
};

} // namespace Zorbel::Service
