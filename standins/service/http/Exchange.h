#pragma once

#include "service/LocalService.h"

#include <stdexcept>

namespace Zorbel::Service {

/// Who sent a request whose sender cannot be told.
inline constexpr auto kUnknownClient = "unknown";

/// A request, with its target taken apart and unescaped.
struct HttpRequest : ReceivedRequest {
    std::string path;
    std::multimap<std::string, std::string> query;
    /// Who sent it: the local user whose connection it came on, as a backend would take the address that it came
    /// from. What a client may set off is bounded by client.
    std::string client = kUnknownClient;

    /// The header with this lower-case name, or an empty text.
    std::string Header(const std::string& name) const;
};

/// A reply, and how much of it the client gets to see.
struct HttpReply {
    enum class Delivery { Whole, Cut, Never, Dropped };

    int status = 200;
    std::string body{};
    std::string contentType = "application/json";
    Delivery delivery = Delivery::Whole;
    bool repeated = false; ///< Whether it is the answer to an earlier copy, which alone did the work.
};

/// The `internal_error_code` of an error reply. The game knows those from 4 up; the first three read as unknown.
enum class ErrorId {
    Unspecified = 0,
    Malformed = 1,
    Forbidden = 2,
    Internal = 3,
    InvalidAccessToken = 5,
    InvalidRefreshToken = 24,
    WrongOrMissingPassword = 25,
    NoAccountRegistered = 153,
    InvalidMagicLink = 255,
    EmailAlreadyExists = 316,
    ExpiredMagicLink = 327,
    NotFound = 404,
    SMSAccountAlreadyExists = 425,
    TooManyAttempts = 429,
    AccountAlreadyHasParentalConsent = 510,
};

/// Thrown to end a request with a backend error; whatever the request had changed is undone.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, ErrorId id, const std::string& message);

    static Refusal Malformed(const std::string& what);
    static Refusal NotFound(const std::string& what);
    /// Too many wrong codes: none is taken or sent for `seconds` more, which the reply gives as "retry_after".
    static Refusal LockedOut(std::int64_t seconds);
    /// Refuses for `seconds` more, which the reply gives as "retry_after".
    static Refusal TooMany(std::int64_t seconds, const std::string& message);

    HttpReply Reply() const;

private:
    int status_;
    ErrorId id_;
    std::int64_t retryAfter_ = 0;
};

} // namespace Zorbel::Service
