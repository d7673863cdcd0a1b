#include "service/api/Tokens.h"

#include "service/api/Calendar.h"
#include "service/security/Crypto.h"

namespace Zorbel::Service {
namespace {

constexpr std::int64_t kAccessSeconds = 60 * 60;
constexpr std::int64_t kRefreshSeconds = 365 * 24 * 60 * 60;
// The game uses a token up to its last second and logs out when it is refused, so allow for the journey here.
constexpr std::int64_t kGraceSeconds = 30;
// Long enough for the game's time-out of 10 s and its repeat; a copy of the token is rarely used that fast.
constexpr std::int64_t kRepeatSeconds = 15;

} // namespace

Json Tokens::Issue(Id account) {
    return Issue(account, nullptr, nullptr, false);
}

std::string Tokens::Mint(const std::string& accessToken) {
    const auto caller = context_.database.First(
        "SELECT account, ifnull(family, access) AS family, minted FROM tokens WHERE access = ?", {Digest(accessToken)});
    if (!caller || caller->at("minted") != 0)
        throw Refusal(403, ErrorId::Forbidden, "A minted token mints no other");
    return Issue(caller->at("account"), nullptr, caller->at("family"), true)["access_token"];
}

Json Tokens::Issue(Id account, const Json& replaces, const Json& family, bool minted) {
    const std::string access = RandomHex(64);
    const std::string refresh = RandomHex(64);
    const auto now = context_.Now();
    context_.database.Run(
        "INSERT INTO tokens (access, refresh, replaces, account, issued, family, minted) VALUES (?1, ?2, ?3, ?4, ?5, "
        "ifnull(?6, ?1), ?7)",
        {Digest(access), Digest(refresh), replaces, account, now, family, minted});
    return {{"id", account},
            {"access_token", access},
            {"refresh_token", refresh},
            {"token_expires", Timestamp(now + kAccessSeconds)}};
}

Json Tokens::Refresh(const std::string& accessToken, const std::string& refreshToken) {
    const auto now = context_.Now();
    if (const auto spent =
            context_.database.First("SELECT * FROM spent_tokens WHERE refresh = ?", {Digest(refreshToken)})) {
        // The network stack sends a refresh again by itself when the connection closes before the reply, and the game
        // sends one whose reply it could not read again at once. Such a repeat comes with the access token of the same
        // pair, within seconds of the last time the token was answered, and before any pair that it gave is used; it
        // gets one more such pair. Which of them reached the device is known only when one is used, which ends the
        // others: the first may arrive after its repeat. Anything else is a copy of the token in the wrong hands.
        const bool unused =
            context_.database.First("SELECT access FROM tokens WHERE access = ?", {spent->at("access")}).has_value();
        const bool repeated = spent->at("access") == Digest(accessToken) && !spent->at("spent").is_null() &&
                              spent->at("spent").get<std::int64_t>() + kRepeatSeconds >= now;
        if (unused && repeated) {
            context_.database.Run("UPDATE spent_tokens SET spent = ? WHERE refresh = ?", {now, spent->at("refresh")});
            return Issue(spent->at("account"), spent->at("access"), spent->at("family"), false);
        }
        // A copy that arrives late, after its repeat was answered and the pair that this gave is in use, is the
        // device's own too: it gets nothing, and the login goes on.
        if (repeated)
            throw Refusal(401, ErrorId::InvalidRefreshToken, "This refresh was answered already");
        context_.database.RunLasting("DELETE FROM tokens WHERE ifnull(family, access) = ?", {spent->at("family")});
        throw Refusal(401, ErrorId::InvalidRefreshToken, "This refresh token was used already");
    }
    const auto pair = context_.database.First(
        "SELECT access, refresh, replaces, account, issued, ifnull(family, access) AS family FROM tokens "
        "WHERE access = ? AND refresh = ? AND issued >= ?",
        {Digest(accessToken), Digest(refreshToken), now - kRefreshSeconds});
    if (!pair)
        throw Refusal(401, ErrorId::InvalidRefreshToken, "Invalid refresh token");
    // Kept while it could still be presented.
    context_.database.Run("DELETE FROM spent_tokens WHERE issued < ?", {now - kRefreshSeconds});
    context_.database.Run(
        "INSERT INTO spent_tokens (refresh, access, family, account, issued, spent) VALUES (?, ?, ?, ?, ?, ?)",
        {pair->at("refresh"), pair->at("access"), pair->at("family"), pair->at("account"), pair->at("issued"), now});
    EndReplacedBy(*pair);
    return Issue(pair->at("account"), pair->at("access"), pair->at("family"), false);
}

Id Tokens::Authenticate(const std::string& accessToken) {
    const auto pair = context_.database.First("SELECT * FROM tokens WHERE access = ? AND issued >= ?",
                                              {Digest(accessToken), context_.Now() - kAccessSeconds - kGraceSeconds});
    if (!pair)
        throw Refusal(401, ErrorId::InvalidAccessToken, "Invalid access token");
    EndReplacedBy(*pair);
    return pair->at("account");
}

void Tokens::EndLogins(Id account) {
    context_.database.Run("DELETE FROM tokens WHERE account = ?", {account});
    context_.database.Run("DELETE FROM spent_tokens WHERE account = ?", {account});
}

void Tokens::EndReplacedBy(const Json& pair) {
    if (pair.at("replaces").is_null())
        return;
    context_.database.Run("DELETE FROM tokens WHERE access = ? OR (replaces = ? AND access != ?)",
                          {pair.at("replaces"), pair.at("replaces"), pair.at("access")});
}

} // namespace Zorbel::Service
