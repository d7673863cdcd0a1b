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

    /// Refuses a code that logs in while its subject is locked out for this client. Such a code ends the older ones of
    /// its subject that this client was sent, and no other client's.
    Code Issue(Purpose purpose, const Json& subject, const std::string& client);

    /// Spends a token and gives its subject; refuses one that is unknown, spent or expired. A link works for whoever
    /// opens it.
    Json RedeemToken(Purpose purpose, const std::string& token);
    /// Spends the code with these digits that this client was sent for the subject, and this token when one is given.
    /// Wrong digits count against the subject for this client when it has a live code (with this token), across its
    /// codes; five of them lock the client out of the subject for an hour after the last, during which no code of the
    /// subject is issued to it or taken from it and the refusal says how long is left. Another client's guesses
    /// neither reach this client's code nor lock it out.
    bool RedeemDigits(Purpose purpose, const Json& subject, const std::string& client, const std::string& digits,
                      const std::optional<std::string>& token = {});

    /// Sends a message that this client set off, or refuses it as a 429 whose "retry_after" says when the oldest of
    /// the messages that stand in the way is an hour old. In an hour an address or number gets at most ten messages
    /// that one client set off, and thirty in all; and one client sets off at most fifty. So nobody sets off an
    /// unbounded stream of messages, and a client cannot use up what another sets off.
    void Send(MessageOutbox& outbox, const Message& message, const std::string& client);

    /// Makes the account's links for consent and for its data, wherever they were sent, lead nowhere.
    void Withdraw(Id account);

private:
    void RefuseWhileLockedOut(Purpose purpose, const Json& subject, const std::string& client) const;

    const Context& context_;
};

} // namespace Zorbel::Service
