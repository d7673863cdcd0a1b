#include "service/api/Codes.h"

#include "service/security/Crypto.h"

namespace Zorbel::Service {
namespace {

using namespace std::chrono_literals;

constexpr int kMaxWrongGuesses = 5;

std::chrono::seconds Lifetime(Codes::Purpose purpose) {
    const bool logsIn = purpose == Codes::Purpose::Login || purpose == Codes::Purpose::Sms;
    return logsIn ? 15min : std::chrono::days(7);
}

} // namespace

Codes::Code Codes::Issue(Purpose purpose, const Json& subject) {
    Code code{RandomHex(32), RandomDigits(6)};
    context_.database.Run(
        "INSERT INTO codes (token, purpose, subject, digits, expires) VALUES (?, ?, ?, ?, ?)",
        {Digest(code.token), purpose, subject, Digest(code.digits), context_.Now() + Lifetime(purpose).count()});
    wrongGuesses_.erase(subject);
    return code;
}

Json Codes::RedeemToken(Purpose purpose, const std::string& token) {
    const auto code = context_.database.First("DELETE FROM codes WHERE purpose = ? AND token = ? RETURNING *",
                                              {purpose, Digest(token)});
    if (!code)
        throw Refusal(400, ErrorId::InvalidMagicLink, "This link is not valid, or was used already");
    if (code->at("expires") < context_.Now())
        throw Refusal(400, ErrorId::ExpiredMagicLink, "This link has expired");
    return code->at("subject");
}

bool Codes::RedeemDigits(Purpose purpose, const Json& subject, const std::string& digits,
                         const std::optional<std::string>& token) {
    const bool redeemed = wrongGuesses_[subject] < kMaxWrongGuesses &&
                          context_.database.First("DELETE FROM codes WHERE purpose = ? AND subject = ? AND digits = ? "
                                                  "AND token = ifnull(?, token) AND expires >= ? RETURNING token",
                                                  {purpose, subject, Digest(digits),
                                                   token ? Json(Digest(*token)) : Json(), context_.Now()});
    if (!redeemed)
        ++wrongGuesses_[subject];
    return redeemed;
}

} // namespace Zorbel::Service
