#pragma once

#include "service/api/Router.h"

namespace Zorbel::Service {

class Accounts;
class Codes;
class MessageOutbox;
class Profiles;
class Tokens;

/// Every way to a pair of tokens: signing up and logging in, by e-mail or by phone, and refreshing.
class Logins {
public:
    Logins(Router& router, Accounts& accounts, Profiles& profiles, Tokens& tokens, Codes& codes, MessageOutbox& outbox);

    /// The account with a new pair of tokens.
    Json LogIn(Id account);
    /// A new magic link and temporary password, not yet addressed or sent.
    Message LoginMessage(Id account, const std::string& client);

private:
    HttpReply SignUpByEmail(const Call& call);
    HttpReply SendMagicLink(const Call& call);
    HttpReply ValidateCode(const Call& call);
    HttpReply LogInByEmail(const Call& call);

    HttpReply SendSmsCode(const Call& call);
    HttpReply SignUpByPhone(const Call& call);
    HttpReply LogInByPhone(const Call& call);
    /// The normal form of the number whose SMS code came with the fields, and its account if it has one.
    std::pair<std::string, std::optional<Id>> VerifiedPhoneNumber(const Call& call, const Fields& fields);

    Accounts& accounts_;
    Profiles& profiles_;
    Tokens& tokens_;
    Codes& codes_;
    MessageOutbox& outbox_;
};

} // namespace Zorbel::Service
