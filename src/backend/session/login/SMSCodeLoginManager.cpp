/*
 * Asks the backend for a text message and turns the code in it into a login or a new account.
 * RequestSMSCode has to succeed first, because its reply carries the token that the other two
 * methods send beside the code. The token lives in memory alone, so after a restart a new SMS is
 * needed. Login and sign-up share one endpoint and differ in the HTTP method: GET logs in, POST
 * creates.
 */
#include "backend/session/login/SMSCodeLoginManager.h"

#include "backend/transport/dates/BackendDateParser.h"
#include "backend/transport/requests/RequestSenders.h"

namespace Vantrel {
namespace {

constexpr char kAccountWithPhoneNumber[] = "/v3/accounts/account_with_phone_number/";

struct SMSCodeRequest {
    QString phone_number;
    DATA_FIELDS(phone_number)
};

struct SMSCodeToken {
    QString verification_token;
    DATA_FIELDS(verification_token)
};

struct AccountLoginData {
    QString phone_number;
    QString verification_code;
    QString verification_token;
    DATA_FIELDS(phone_number, verification_code, verification_token)
};

struct AccountCreationData {
    AccountLoginData login;
    QString firstName;
    Gender gender = Gender::Unknown;
    std::optional<QDate> birthday;
    QString country;
    bool parentalConsent = false;

    void Fields(auto& field) {
        // Passing the same visitor on writes the phone number, code and token at the level of the
        // other fields, not as a nested object.
        login.Fields(field);
        field("first_name", firstName);
        field("gender", ToBackendString(gender));
        if (const auto text = BackendDateParser::ToBackendBirthdayString(birthday))
            field("birthday", *text);
        field("country", country);
        field("parental_consent", parentalConsent);
    }
};

} // namespace

// Each of these sends a text message or spends its code: the backend does each once.
rx::Observable<> SMSCodeLoginManager::RequestSMSCode(const QString& phoneNumber) {
    const auto request =
        Request::Build(HttpMethod::GET, "/v3/accounts/smscode/").WithQuery(SMSCodeRequest{phoneNumber});
    return sender_.Send<SMSCodeToken>(request)
        .First()
        .Do([this](const SMSCodeToken& reply) { verificationToken_ = reply.verification_token; })
        .AsUnit();
}

rx::Observable<BackendAccount> SMSCodeLoginManager::LoginWithSMSCode(const QString& phoneNumber,
                                                                     const QString& verificationCode) {
    // The token is copied at the call, so a later RequestSMSCode does not change a login already
    // built. Before the first reply it is an empty string.
    const AccountLoginData query{phoneNumber, verificationCode, verificationToken_};
    return sender_.Send<BackendAccount>(Request::Build(HttpMethod::GET, kAccountWithPhoneNumber).WithQuery(query));
}

rx::Observable<BackendAccount> SMSCodeLoginManager::CreateSMSAccount(const QString& firstName,
                                                                     const QString& phoneNumber,
                                                                     const QString& verificationCode,
                                                                     std::optional<QDate> birthday, Gender gender,
                                                                     const QString& country, bool parentalConsent) {
    const AccountCreationData body{.login = {phoneNumber, verificationCode, verificationToken_},
                                   .firstName = firstName,
                                   .gender = gender,
                                   .birthday = birthday,
                                   .country = country,
                                   .parentalConsent = parentalConsent};
    return sender_.Send<BackendAccount>(Request::Build(HttpMethod::POST, kAccountWithPhoneNumber).WithBody(body));
}

} // namespace Vantrel
