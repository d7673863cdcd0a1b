#pragma once

#include "service/api/Call.h"

namespace Zorbel::Service {

/// The token pairs of logged-in devices. An access token lasts an hour, a refresh token a year.
class Tokens {
public:
    explicit Tokens(const Context& context) : context_(context) {}

    /// Gives the members "id", "access_token", "refresh_token" and "token_expires" of a new pair.
    Json Issue(Id account);
    /// Like `Issue`. The old access token lasts until the new one is first used, so that requests under way go
    /// through; the old refresh token is spent at once. Presenting a spent one ends its whole family, as a copy of it
    /// is in the wrong hands: the thief's or the device's. Only a repeat of the same refresh, with the same access
    /// token, within seconds of the last answer to it and before the new pair is used, gets a pair in place of that
    /// one, as its reply may have been lost; once one of those is used, such a repeat is refused and ends nothing.
    Json Refresh(const std::string& accessToken, const std::string& refreshToken);

    /// A further access token of the login that `accessToken` belongs to, for a link to open elsewhere. It lasts as
    /// an access token does, ends with that login, cannot be refreshed and mints nothing.
    std::string Mint(const std::string& accessToken);

    /// Ends every login of the account.
    void EndLogins(Id account);

    /// The account of a valid access token; refuses any other.
    Id Authenticate(const std::string& accessToken);

private:
    Json Issue(Id account, const Json& replaces, const Json& family, bool minted);
    void EndReplacedBy(const Json& pair);

    const Context& context_;
};

} // namespace Zorbel::Service
