#pragma once

#include "service/api/Call.h"

namespace Zorbel::Service {

/// One-time codes. Each is a long token, for links, and six digits, for typing; using either spends both. A subject
/// has one code at a time that logs in.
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
    /// Spends the subject's code with these digits, and this token when one is given. Wrong digits count against the
    /// subject, whatever its code; five of them lock it out for an hour, and a new code does not let it in sooner.
    bool RedeemDigits(Purpose purpose, const Json& subject, const std::string& digits,
                      const std::optional<std::string>& token = {});

private:
    bool LockedOut(Purpose purpose, const Json& subject) const;

    const Context& context_;
};

} // namespace Zorbel::Service
