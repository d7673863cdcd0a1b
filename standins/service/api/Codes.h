#pragma once

#include "service/api/Call.h"

namespace Zorbel::Service {

class MessageOutbox;

/// One-time codes. Each is a long token, for links, and six digits, for typing; using either spends both. A subject
/// has one code at a time that logs in.
class Codes {
public:
    /// The subject of an `Sms` code is the account that its number reaches, or else the number; that of the others
    /// an account id.
    enum class Purpose { Login, Sms, Consent, Data };

    struct Code {
        std::string token;
        std::string digits;
    };

    explicit Codes(const Context& context) : context_(context) {}

    /// Refuses a code that logs in while its subject is locked out.
    Code Issue(Purpose purpose, const Json& subject);

    /// Spends a token and gives its subject; refuses one that is unknown, spent or expired.
    Json RedeemToken(Purpose purpose, const std::string& token);
    /// Spends the subject's code with these digits, and this token when one is given. Wrong digits count against the
    /// subject when it has a live code (with this token), across its codes; five of them lock it out for an hour
    /// after the last, during which no code of its is issued or taken and the refusal says how long is left.
    bool RedeemDigits(Purpose purpose, const Json& subject, const std::string& digits,
                      const std::optional<std::string>& token = {});

    /// Sends a message, or refuses one to an address or number that had ten messages in the last hour (as a 429
    /// whose "retry_after" says when the oldest of them is an hour old): nobody sets off an unbounded stream of them.
    void Send(MessageOutbox& outbox, const Message& message);

    /// Makes the account's links for consent and for its data, wherever they were sent, lead nowhere.
    void Withdraw(Id account);

private:
    void RefuseWhileLockedOut(Purpose purpose, const Json& subject) const;

    const Context& context_;
};

} // namespace Zorbel::Service
