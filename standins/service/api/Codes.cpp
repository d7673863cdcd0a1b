#include "service/api/Codes.h"

#include "service/security/Crypto.h"
#include "service/storage/MessageOutbox.h"

namespace Zorbel::Service {
namespace {

using namespace std::chrono_literals;

constexpr int kMaxWrongGuesses = 5;
// Also how long the count of wrong guesses lasts after the last one.
constexpr std::int64_t kLockOutSeconds = 60 * 60;
constexpr int kMessagesAnHour = 10;
// Three clients' messages: so many are not too many for one phone or inbox, and take more than one other user of the
// machine to reach.
constexpr int kMessagesToAnAddress = 3 * kMessagesAnHour;
// What a family sets off in an hour is a few codes and links; five times as much is still a fraction of a phone's
// worth of SMS.
constexpr int kMessagesOfAClient = 5 * kMessagesAnHour;

bool LogsIn(Codes::Purpose purpose) {
    return purpose == Codes::Purpose::Login || purpose == Codes::Purpose::Sms;
}

std::chrono::seconds Lifetime(Codes::Purpose purpose) {
    return LogsIn(purpose) ? 15min : std::chrono::days(7);
}

} // namespace

Codes::Code Codes::Issue(Purpose purpose, const Json& subject, const std::string& client) {
    RefuseWhileLockedOut(purpose, subject, client);
    Code code{RandomHex(32), RandomDigits(6)};
    // Links for a parent's consent or data may be opened from any of their mails.
    if (LogsIn(purpose))
        context_.database.Run("DELETE FROM codes WHERE purpose = ? AND subject = ? AND client = ?",
                              {purpose, subject, client});
    context_.database.Run(
        "INSERT INTO codes (token, purpose, subject, digits, expires, client) VALUES (?, ?, ?, ?, ?, ?)",
        {Digest(code.token), purpose, subject, Digest(code.digits), context_.Now() + Lifetime(purpose).count(),
         client});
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

bool Codes::RedeemDigits(Purpose purpose, const Json& subject, const std::string& client, const std::string& digits,
                         const std::optional<std::string>& token) {
    RefuseWhileLockedOut(purpose, subject, client);
    const Json tokenDigest = token ? Json(Digest(*token)) : Json();
    const bool redeemed =
        context_.database
            .First("DELETE FROM codes WHERE purpose = ? AND subject = ? AND client = ? AND digits = ? "
                   "AND token = ifnull(?, token) AND expires >= ? RETURNING token",
                   {purpose, subject, client, Digest(digits), tokenDigest, context_.Now()})
            .has_value();
    if (redeemed) {
        context_.database.Run("DELETE FROM guesses WHERE purpose = ? AND subject = ? AND client = ?",
                              {purpose, subject, client});
        return true;
    }
    // Only a guess at a code that was sent counts, or anyone could lock a number out with tokens of their own.
    const bool sent = context_.database
                          .First("SELECT token FROM codes WHERE purpose = ? AND subject = ? AND client = ? AND token = "
                                 "ifnull(?, token) AND expires >= ?",
                                 {purpose, subject, client, tokenDigest, context_.Now()})
                          .has_value();
    if (!sent)
        return false;
    // The refusal undoes the request, but not this.
    context_.database.RunLasting(
        "INSERT INTO guesses (purpose, subject, client, wrong, last) VALUES (?, ?, ?, 1, ?) ON CONFLICT DO UPDATE SET "
        "wrong = iif(last + ? <= excluded.last, 1, wrong + 1), last = excluded.last",
        {purpose, subject, client, context_.Now(), kLockOutSeconds});
    RefuseWhileLockedOut(purpose, subject, client);
    return false;
}

void Codes::Send(MessageOutbox& outbox, const Message& message, const std::string& client) {
    const auto now = context_.Now();
    const auto hourAgo = now - kLockOutSeconds;
    const auto refuseBeyond = [&](int most, const char* sql, const Database::Values& values, const char* why) {
        const auto sent = context_.database.First(sql, values);
        if (sent->at("count").get<int>() >= most)
            throw Refusal::TooMany(sent->at("oldest").get<std::int64_t>() + kLockOutSeconds - now, why);
    };
    refuseBeyond(kMessagesAnHour,
                 "SELECT count(*) AS count, min(sent) AS oldest FROM messages WHERE address = ? AND client = ? AND "
                 "sent > ?",
                 {message.to, client, hourAgo}, "Too many messages to this address: try again later");
    refuseBeyond(kMessagesOfAClient,
                 "SELECT count(*) AS count, min(sent) AS oldest FROM messages WHERE client = ? AND sent > ?",
                 {client, hourAgo}, "Too many messages: try again later");
    refuseBeyond(kMessagesToAnAddress,
                 "SELECT count(*) AS count, min(sent) AS oldest FROM messages WHERE address = ? AND sent > ?",
                 {message.to, hourAgo}, "Too many messages to this address: try again later");
    // It went out, whatever becomes of the request.
    context_.database.RunLasting("DELETE FROM messages WHERE sent <= ?", {hourAgo});
    context_.database.RunLasting("INSERT INTO messages (address, client, sent) VALUES (?, ?, ?)",
                                 {message.to, client, now});
    outbox.Send(message);
}

void Codes::Withdraw(Id account) {
    context_.database.Run("DELETE FROM codes WHERE purpose IN (?, ?) AND subject = ?",
                          {Purpose::Consent, Purpose::Data, account});
}

void Codes::RefuseWhileLockedOut(Purpose purpose, const Json& subject, const std::string& client) const {
    if (!LogsIn(purpose))
        return;
    const auto guesses = context_.database.First(
        "SELECT last FROM guesses WHERE purpose = ? AND subject = ? AND client = ? AND wrong >= ? AND last + ? > ?",
        {purpose, subject, client, kMaxWrongGuesses, kLockOutSeconds, context_.Now()});
    if (guesses)
        throw Refusal::LockedOut(guesses->at("last").get<std::int64_t>() + kLockOutSeconds - context_.Now());
}

} // namespace Zorbel::Service
