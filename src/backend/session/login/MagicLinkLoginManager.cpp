/*
 * Builds the POST requests behind sign-up and login by e-mail and hands them to one sender.
 * Sign-up, a temporary password and a code each lead to a BackendAccount, while RequestMagicLink
 * reports nothing but its completion. An https link goes through ValidateCode and then
 * LoginWithValidatedCode; a link of another scheme skips the validation. Nothing of a reply is
 * kept here, so a caller that needs the account must hold on to it.
 */
#include "backend/session/login/MagicLinkLoginManager.h"

#include "backend/transport/dates/BackendDateParser.h"
#include "backend/transport/requests/RequestSenders.h"

namespace Vantrel {
namespace {

// Shared by two logins; the body tells them apart, with an e-mail and a password in one and a code
// in the other.
constexpr char kRequestToken[] = "/v1/accounts/request_token/";

struct MagicLinkRequest {
    QString email;
    DATA_FIELDS(email)
};

struct MagicLinkValidateCode {
    QString code;
    DATA_FIELDS(code)
};

struct TemporaryPassword {
    QString email;
    QString password;
    DATA_FIELDS(email, password)
};

struct AccountCreationData {
    QString email;
    QString firstName;
    std::optional<QDate> birthday;
    std::optional<QString> country;
    bool parentalConsent = false;
    std::optional<QString> parentalEmail;
    bool commercialOptIn = false;

    void Fields(auto& field) const {
        field("email", email);
        field("first_name", firstName);
        // Without a birthday text the field is left out of the body altogether.
        if (const auto text = BackendDateParser::ToBackendBirthdayString(birthday))
            field("birthday", *text);
        field("country", country);
        field("parental_consent", parentalConsent);
        field("parental_email", parentalEmail);
        field("commercial_opt_in", commercialOptIn);
    }
};

// An empty string counts as not given: "" becomes nullopt, while "FR" stays "FR".
std::optional<QString> UnlessEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

/// Each request here makes an account, sends an e-mail or spends the code of one: the backend does each once.
Request Post(const QString& endpoint, const auto& body) {
    return Request::Build(HttpMethod::POST, endpoint).WithBody(body);
}

std::optional<QString> CodeInQuery(const QUrl& link) {
    // The query is split while still encoded, so an ampersand written as %26 inside a value does
    // not cut that value in two.
    for (const QString& part : link.query(QUrl::FullyEncoded).split('&')) {
        if (part.startsWith("code"))
            return part.mid(part.indexOf('=') + 1);
    }
    return std::nullopt;
}

} // namespace

rx::Observable<BackendAccount>
MagicLinkLoginManager::CreateEmailAccount(const QString& firstName, const QString& email, std::optional<QDate> birthday,
                                          const QString& countryCode, bool parentalConsent,
                                          const QString& parentalEmail, bool acceptCommercialNews) {
    const AccountCreationData body{.email = email,
                                   .firstName = firstName,
                                   .birthday = birthday,
                                   .country = UnlessEmpty(countryCode),
                                   .parentalConsent = parentalConsent,
                                   .parentalEmail = UnlessEmpty(parentalEmail),
                                   .commercialOptIn = acceptCommercialNews};
    return sender_.Send<BackendAccount>(Post("/v3/accounts/account_no_password/", body));
}

rx::Observable<> MagicLinkLoginManager::RequestMagicLink(const QString& email) {
    return sender_.Send(Post("/v1/accounts/authorization_code/", MagicLinkRequest{email}));
}

rx::Observable<BackendAccount> MagicLinkLoginManager::LoginWithMagicLink(const QUrl& link) {
    // Emitted at the call, before the link is looked at, so listeners also hear of a link that
    // turns out to hold no code.
    loginInProgress_.OnNext();
    // The code is the last non-empty piece of the path, so a trailing slash does not matter:
    // /login/ab12/ gives ab12.
    if (link.scheme() != "https")
        return LoginWithValidatedCode(link.path(QUrl::FullyEncoded).section('/', -1, -1, QString::SectionSkipEmpty));
    const auto code = CodeInQuery(link);
    if (!code)
        return rx::Throw<BackendAccount>(std::invalid_argument("No validation code in the provided URL"));
    // The login uses the code from the validation's reply, not the one in the link. The lambda
    // holds this, so the manager must outlive the subscription.
    return ValidateCode(*code).SelectMany([this](const QString& valid) { return LoginWithValidatedCode(valid); });
}

rx::Observable<BackendAccount> MagicLinkLoginManager::LoginWithTemporaryPassword(const QString& email,
                                                                                 const QString& password) {
    return sender_.Send<BackendAccount>(Post(kRequestToken, TemporaryPassword{email, password}));
}

rx::Observable<QString> MagicLinkLoginManager::ValidateCode(const QString& code) {
    return sender_.Send<MagicLinkValidateCode>(Post("/v1/accounts/validate_code/", MagicLinkValidateCode{code}))
        .Select([](const MagicLinkValidateCode& reply) { return reply.code; });
}

rx::Observable<BackendAccount> MagicLinkLoginManager::LoginWithValidatedCode(const QString& code) {
    return sender_.Send<BackendAccount>(Post(kRequestToken, MagicLinkValidateCode{code}));
}

} // namespace Vantrel
