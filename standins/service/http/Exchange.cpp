/*
 * Builds the JSON error replies: a refusal carries its status, error id and message from where it
 * is thrown to where `Reply` makes a body of them.
 */
#include "service/http/Exchange.h"

#include "service/storage/Json.h"

namespace Zorbel::Service {

// A header sent empty reads the same as one not sent.
std::string HttpRequest::Header(const std::string& name) const {
    const auto header = headers.find(name);
    return header == headers.end() ? std::string() : header->second;
}

Refusal::Refusal(int status, ErrorId id, const std::string& message)
    : std::runtime_error(message), status_(status), id_(id) {}

Refusal Refusal::Malformed(const std::string& what) {
    return {400, ErrorId::Malformed, "Missing or malformed " + what};
}

Refusal Refusal::NotFound(const std::string& what) {
    return {404, ErrorId::NotFound, "No such " + what};
}

Refusal Refusal::LockedOut(std::int64_t seconds) {
    return TooMany(seconds, "Too many wrong codes: try again later");
}

Refusal Refusal::TooMany(std::int64_t seconds, const std::string& message) {
    Refusal refusal(429, ErrorId::TooManyAttempts, message);
    // Zero or less becomes 1, since `Reply` gives "retry_after" only above 0.
    refusal.retryAfter_ = std::max<std::int64_t>(seconds, 1);
    return refusal;
}

HttpReply Refusal::Reply() const {
    Json body{{"internal_error_code", static_cast<int>(id_)},
              {"message", what()},
              {"detail", what()},
              {"http_code", status_},
              {"display_message", what()}};
    if (retryAfter_ > 0)
        body["retry_after"] = retryAfter_;
    // Invalid UTF-8 in the message is replaced; the default handler would throw here.
    return {status_, body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

// The cast takes numbers that `ErrorId` does not name: 500 and 7 give "http_code" 500 and
// "internal_error_code" 7.
std::string ErrorBody(int status, int errorId) {
    return Refusal(status, static_cast<ErrorId>(errorId), "Simulated failure").Reply().body;
}

} // namespace Zorbel::Service
