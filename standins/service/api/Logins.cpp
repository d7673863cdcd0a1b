#include "service/api/Logins.h"

#include "service/api/Accounts.h"
#include "service/api/Codes.h"
#include "service/api/Profiles.h"
#include "service/api/Tokens.h"
#include "service/storage/MessageOutbox.h"

#include <algorithm>
#include <ranges>

namespace Zorbel::Service {
namespace {

using Purpose = Codes::Purpose;

/// Whether `text` is one or more parts of the letters in `allowed` (and of any beyond ASCII) joined by dots.
bool AreDottedParts(std::string_view text, std::string_view allowed, std::size_t longestPart) {
    for (const auto part : std::views::split(text, '.')) {
        const std::string_view letters(part.begin(), part.end());
        if (letters.empty() || letters.size() > longestPart || !std::ranges::all_of(letters, [&](unsigned char c) {
                return std::isalnum(c) || c >= 0x80 || allowed.find(static_cast<char>(c)) != std::string_view::npos;
            }))
            return false;
    }
    return true;
}

/// A name before one "@" and a domain of two parts or more after it, with nothing around them.
bool IsEmail(std::string_view text) {
    const auto at = text.find('@');
    if (text.size() > 254 || at == std::string_view::npos || at > 64)
        return false;
    const auto domain = text.substr(at + 1);
    return AreDottedParts(text.substr(0, at), "!#$%&'*+-/=?^_`{|}~", 64) &&
           domain.find('.') != std::string_view::npos && AreDottedParts(domain, "-", 63) && !domain.starts_with('-') &&
           !domain.ends_with('-') && domain.find("-.") == std::string_view::npos &&
           domain.find(".-") == std::string_view::npos;
}

/// The address as it is stored and compared: without the blanks around it or a dot at its end, which a form may add.
std::string Email(const Fields& fields, const std::string& name) {
    std::string email = fields.Text(name);
    const auto first = email.find_first_not_of(" \t");
    const auto last = email.find_last_not_of(" \t.");
    email = first == std::string::npos || last < first ? "" : email.substr(first, last - first + 1);
    if (!IsEmail(email))
        throw Refusal(400, ErrorId::Malformed, name + " is not an e-mail address");
    return email;
}

Json OptionalEmail(const Fields& fields, const std::string& name) {
    return fields.Has(name) ? Json(Email(fields, name)) : Json();
}

bool IsPhoneNumber(std::string_view text) {
    return text.size() <= 32 && text.find_first_not_of("+0123456789 -.()") == std::string_view::npos &&
           text.find_first_of("0123456789") != std::string_view::npos;
}

Id Registered(std::optional<Id> account) {
    if (!account)
        throw Refusal(404, ErrorId::NoAccountRegistered, "No account is registered");
    return *account;
}

/// What an SMS code and the wrong guesses at it belong to: the account that the number reaches, in whichever form it
/// is typed, or else the number.
Json SmsSubject(const std::string& phoneNumber, std::optional<Id> account) {
    return account ? "account " + std::to_string(*account) : phoneNumber;
}

/// A secret that is missing is a wrong one, not a malformed request.
std::string Secret(const Fields& fields, const std::string& name) {
    return fields.Has(name) ? fields.Text(name) : "";
}

} // namespace

Logins::Logins(Router& router, Accounts& accounts, Profiles& profiles, Tokens& tokens, Codes& codes,
               MessageOutbox& outbox)
    : accounts_(accounts), profiles_(profiles), tokens_(tokens), codes_(codes), outbox_(outbox) {
    const auto add = [&](const char* method, const char* path, auto endpoint) {
        router.Add(Access::Client, method, path, std::bind_front(endpoint, this));
    };
    add("POST", "/v3/accounts/account_no_password/", &Logins::SignUpByEmail);
    add("POST", "/v1/accounts/authorization_code/", &Logins::SendMagicLink);
    add("POST", "/v1/accounts/validate_code/", &Logins::ValidateCode);
    add("POST", "/v1/accounts/request_token/", &Logins::LogInByEmail);
    add("GET", "/v3/accounts/smscode/", &Logins::SendSmsCode);
    add("POST", "/v3/accounts/account_with_phone_number/", &Logins::SignUpByPhone);
    add("GET", "/v3/accounts/account_with_phone_number/", &Logins::LogInByPhone);
    router.Add(Access::Client, "GET", "/v3/accounts/refresh_token/", [this](const Call& call) {
        return Ok(tokens_.Refresh(Secret(call.query, "access_token"), Secret(call.query, "refresh_token")));
    });
    router.Add(Access::Account, "GET", "/v3/accounts/{account}/privateAccessToken/", [this](const Call& call) {
        return Ok({{"access_token", tokens_.Mint(call.request.Header("x-access-token"))}});
    });
}

Json Logins::LogIn(Id account) {
    Json reply = accounts_.Describe(account);
    reply.update(tokens_.Issue(account));
    return reply;
}

Message Logins::LoginMessage(Id account, const std::string& client) {
    const auto code = codes_.Issue(Purpose::Login, account, client);
    return {"login", "", code.digits, "zorbel://login/" + code.token};
}

HttpReply Logins::SignUpByEmail(const Call& call) {
    const std::string email = Email(call.body, "email");
    if (accounts_.WithEmail(email))
        throw Refusal(400, ErrorId::EmailAlreadyExists, "This address has an account already");
    // Whatever the form says, nothing shows that a parent filled it in until the consent link is opened.
    const Id account = accounts_.Create({.email = email,
                                         .parentalEmail = OptionalEmail(call.body, "parental_email"),
                                         .commercialOptIn = call.body.Flag("commercial_opt_in"),
                                         .proven = false});
    profiles_.Create(account, call.body);
    accounts_.AskForConsent(account, call.request.client);
    return Ok(LogIn(account));
}

HttpReply Logins::SendMagicLink(const Call& call) {
    const std::string email = Email(call.body, "email");
    Message message = LoginMessage(Registered(accounts_.WithEmail(email)), call.request.client);
    message.to = email;
    codes_.Send(outbox_, message, call.request.client);
    return Ok();
}

HttpReply Logins::ValidateCode(const Call& call) {
    const Json account = codes_.RedeemToken(Purpose::Login, Secret(call.body, "code"));
    return Ok({{"code", codes_.Issue(Purpose::Login, account, call.request.client).token}});
}

HttpReply Logins::LogInByEmail(const Call& call) {
    Id account = 0;
    if (call.body.Has("email")) {
        account = Registered(accounts_.WithEmail(Email(call.body, "email")));
        if (!codes_.RedeemDigits(Purpose::Login, account, call.request.client, Secret(call.body, "password")))
            throw Refusal(400, ErrorId::WrongOrMissingPassword, "Wrong or expired password");
    } else {
        account = codes_.RedeemToken(Purpose::Login, Secret(call.body, "code"));
    }
    accounts_.Prove(account);
    return Ok(LogIn(account));
}

HttpReply Logins::SendSmsCode(const Call& call) {
    const std::string phoneNumber = NormalPhoneNumber(call.query.Text("phone_number", IsPhoneNumber));
    const auto account = accounts_.WithPhoneNumber(phoneNumber);
    const auto code = codes_.Issue(Purpose::Sms, SmsSubject(phoneNumber, account), call.request.client);
    // To the phone that the account was made with, whichever calling code was typed: a number of another country
    // that only looks the same gets nothing.
    codes_.Send(outbox_, {"sms", account ? accounts_.PhoneNumber(*account) : phoneNumber, code.digits, ""},
                call.request.client);
    return Ok({{"verification_token", code.token}});
}

HttpReply Logins::SignUpByPhone(const Call& call) {
    const Json country = call.body.OptionalText("country");
    const auto [phoneNumber, existing] = VerifiedPhoneNumber(call, call.body);
    if (existing)
        throw Refusal(400, ErrorId::SMSAccountAlreadyExists, "This number has an account already");
    const Id account = accounts_.Create(
        {.phoneNumber = phoneNumber, .parentalConsent = call.body.Flag("parental_consent"), .country = country});
    profiles_.Create(account, call.body);
    return Ok(LogIn(account));
}

HttpReply Logins::LogInByPhone(const Call& call) {
    return Ok(LogIn(Registered(VerifiedPhoneNumber(call, call.query).second)));
}

std::pair<std::string, std::optional<Id>> Logins::VerifiedPhoneNumber(const Call& call, const Fields& fields) {
    std::string phoneNumber = NormalPhoneNumber(fields.Text("phone_number", IsPhoneNumber));
    const auto account = accounts_.WithPhoneNumber(phoneNumber);
    // The game shows a 400 without an error id as a wrong code.
    if (!codes_.RedeemDigits(Purpose::Sms, SmsSubject(phoneNumber, account), call.request.client,
                             Secret(fields, "verification_code"), Secret(fields, "verification_token")))
        throw Refusal(400, ErrorId::Unspecified, "Wrong or expired code");
    return {std::move(phoneNumber), account};
}

} // namespace Zorbel::Service
