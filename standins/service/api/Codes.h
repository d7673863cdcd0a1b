#pragma once

#include "service/api/Call.h"

namespace Zorbel::Service {

/// One-time codes. Each is a long token, for links, and six digits, for typing; using either spends both.
class Codes {
public:
    /// The subject of an `Sms` code is a phone number, that of the others an account id.
    enum class Purpose { Login, Sms, Consent, Data };

    struct Code {
        std::string token;
        std::string digits;
    };

    explicit Codes(const Context& context) : context_(context) {}

    Code Issue(Purpose purpose, const Json& subject);

    /// Spends a token and gives its subject; refuses one that is unknown, spent or expired.
    Json RedeemToken(Purpose purpose, const std::string& token);
    /// Spends the subject's code with these digits, and this token when one is given. Guessing locks the subject out
    /// until its next code.
    bool RedeemDigits(Purpose purpose, const Json& subject, const std::string& digits,
                      const std::optional<std::string>& token = {});

private:
    const Context& context_;
    std::map<Json, int> wrongGuesses_; // Not in the database, where the refusal would undo the count.
};

} // namespace Zorbel::Service
