#pragma once

#include "platform/data/Enum.h"
#include "platform/rx/Errors.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace Vantrel {

/// The backend's error ids. `UnknownError` stands for every id not listed, `NoError` for an error body without one.
DATA_ENUM(ConnectionErrorID, NoError = 0, AccountIsNotValid = 4, InvalidAccessToken = 5, InvalidRefreshToken = 24,
          WrongOrMissingPassword = 25, NoAccountRegistered = 153, InvalidMagicLink = 255, EmailAlreadyExists = 316,
          ExpiredMagicLink = 327, WrongPassword = 401, NotFound = 404, SMSAccountAlreadyExists = 425,
          TooManyAttempts = 429, AccountAlreadyHasParentalConsent = 510, InvalidPhoneNumber = 2147483644,
          InvalidSMSCode = 2147483645, AccountDoesntHaveParentalConsent = 2147483646, UnknownError = 2147483647);

/// No reply came: the connection failed, broke off or timed out.
class NetworkException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The device is offline; nothing was sent.
class NetworkUnreachableException : public NetworkException {
public:
    NetworkUnreachableException() : NetworkException("Network unreachable") {}
};

/// A change went unanswered, and so did its repeat: whether the backend made it is not known. It is neither done nor
/// failed; sending the same request again is safe, for it carries the same key and is answered as the first.
class OutcomeUnknownException : public NetworkException {
public:
    OutcomeUnknownException() : NetworkException("No answer came; the change may have been made") {}
};

/// Whether a request left but no answer came: the backend may well have done what it asked.
inline bool WentUnanswered(const rx::Error& error) {
    return rx::ErrorAs<NetworkException>(error) && !rx::ErrorAs<NetworkUnreachableException>(error);
}

/// The reply has an error status, or is not the backend's answer.
class HttpException : public std::runtime_error {
public:
    explicit HttpException(int status) : runtime_error("HTTP status " + std::to_string(status)), status_(status) {}
    int HttpErrorCode() const { return status_; }

private:
    int status_;
};

/// The reply has an error status and says why.
class ConnectionErrorException : public HttpException {
public:
    ConnectionErrorException(int status, ConnectionErrorID errorID, std::chrono::seconds retryAfter = {})
        : HttpException(status), errorID_(errorID), retryAfter_(retryAfter) {}
    ConnectionErrorID ErrorID() const { return errorID_; }
    /// How long the backend refuses the same request, as after too many wrong codes; 0 when it does not say.
    std::chrono::seconds RetryAfter() const { return retryAfter_; }

private:
    ConnectionErrorID errorID_;
    std::chrono::seconds retryAfter_;
};

/// The account that the request was for has been logged out.
class AccountDisconnectedException : public std::runtime_error {
public:
    AccountDisconnectedException() : runtime_error("The account is disconnected") {}
};

} // namespace Vantrel
