#pragma once

#include "service/LocalService.h"
#include "service/storage/Json.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

namespace Zorbel::Service {

struct Answer {
    int status = 0; ///< 0 when no whole reply came.
    std::string body;

    Json Parsed() const { return Json::parse(body); }
    /// The id of a 4xx backend error, or -1 for any other answer.
    int Error() const;
};

/// A service with one seeded account, a clock to step, and a client that knows only the generated settings.
class ServiceTest : public testing::Test {
protected:
    ServiceTest();
    ~ServiceTest() override;

    void Restart();
    void Wait(std::chrono::seconds time) { now = now.load() + time; }

    /// Signed, and with `token`; `headers` replaces any of that.
    Answer Send(const std::string& method, const std::string& target, const std::string& body = {},
                std::map<std::string, std::string> headers = {}) const;
    Answer Get(const std::string& target) const { return Send("GET", target); }
    Answer Post(const std::string& target, const Json& body) const { return Send("POST", target, body.dump()); }
    /// The bytes of the request that `Send` sends, to close the connection after its reply.
    std::string Raw(const std::string& method, const std::string& target, const std::string& body = {}) const;
    /// As a browser would: without a signature or a token.
    Answer Open(const std::string& link) const;

    /// "/VERSION/accounts/ID/" of the seeded account, and the path of one of its profiles.
    std::string AccountPath(const std::string& version) const;
    std::string ProfilePath(const std::string& version, std::size_t index = 0) const;
    Json Settings() const;
    /// Those of a signed request with `token`.
    std::map<std::string, std::string> Headers(const std::string& target) const;

    std::filesystem::path folder;
    std::atomic<Instant> now{std::chrono::sys_days(std::chrono::year(2021) / 3 / 4)};
    std::optional<LocalService> service;
    SeededAccount account;
    std::string token;
};

Json Brushing(const std::string& timestamp);

} // namespace Zorbel::Service
