/*
 * Takes accounts through sign-up and login by email, phone code, mailed password and magic link,
 * and checks what is sent, what is opened and what is stored. Codes and links come from the
 * service's outbox, as a user would read them from a message, so a request for one has to finish
 * before LastCode or LastLink is read. Refused logins are compared by error id, and several tests
 * then check that neither a current account nor database content was left behind.
 */
#include "backend/transport/account/SyncConfig.h"
#include "backend/transport/database/IBackendDB.h"
#include "backend/transport/http/BackendExceptions.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "support/Device.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

class LoginTest : public Zorbel::DeviceTest {
protected:
    // These helpers take the newest entry, so at least one message or request must already exist.
    QString LastCode() const { return QString::fromStdString(service.Outbox().back().code); }
    QString LastLink() const { return QString::fromStdString(service.Outbox().back().link); }
    std::string LastBody() const { return service.Requests().back().body; }

    // Gives nullopt when the login succeeds, which differs from ConnectionErrorID::NoError: that
    // one is a refusal whose reply named no particular error. Other exceptions pass through and
    // fail the test.
    std::optional<ConnectionErrorID> Refusal(const rx::Observable<AccountPtr>& login) {
        try {
            Await(login);
            return std::nullopt;
        } catch (const ConnectionErrorException& error) {
            return error.ErrorID();
        }
    }

    IAccountConnectionService& connection = device.Connection();
};

TEST_F(LoginTest, SignUpByEmailOpensAllFacadesInOneStep) {
    bool allThere = false;
    // The first emission is skipped, and the facades are sampled inside the callback of later
    // ones. Had the account been announced before its profiles, brushings or reminders were set,
    // allThere would be false.
    const auto watch = connection.ExternalAppData().Skip(1).Subscribe([&] {
        allThere = connection.CurrentAccount().Value() && connection.Profiles().Value() &&
                   connection.Brushings().Value() && connection.Reminders().Value();
    });
    const auto account = Await(connection.CreateEmailAccount("Mia", "a@example.org", 7, "FR", false, {}, true));

    EXPECT_EQ(LastBody(), R"({"email":"a@example.org","first_name":"Mia","birthday":"2019-03-02","country":"FR",)"
                          R"("parental_consent":false,"parental_email":null,"commercial_opt_in":true})");
    EXPECT_TRUE(allThere);
    EXPECT_EQ(account, connection.CurrentAccount().Value());
    EXPECT_EQ(account->Email(), "a@example.org");
    EXPECT_EQ(device.Get<IProfile>().Name().Value(), "Mia");

    // The address is taken, so this sign-up is refused and the first account must stay current.
    // Age 0 also shows that the birthday is then left out of the body, whereas age 7 above was
    // sent as 2019-03-02.
    EXPECT_EQ(Refusal(connection.CreateEmailAccount("Leo", "a@example.org", 0, "FR", false, {}, false)),
              ConnectionErrorID::EmailAlreadyExists);
    EXPECT_THAT(LastBody(), Not(HasSubstr("birthday")));
    EXPECT_EQ(account, connection.CurrentAccount().Value());
}

TEST_F(LoginTest, SignUpAndLoginByPhoneUseTheLatestCode) {
    const QString phone = "+86 138 0000 0000";
    Await(connection.RequestSMSCode(phone));
    const auto account = Await(connection.CreateSMSAccount("Mia", phone, LastCode(), "CN", std::nullopt));
    EXPECT_THAT(LastBody(), HasSubstr(R"("first_name":"Mia","gender":"U","country":"CN","parental_consent":true})"));
    EXPECT_TRUE(account->ParentalConsentGiven().Value());
    account->Logout();

    Await(connection.RequestSMSCode(phone));
    Await(connection.RequestSMSCode(phone));
    // A failed request and a wrong guess both fall between the last delivered code and its use,
    // and neither may spoil that code.
    service.FailNext({.status = 503, .body = Zorbel::Service::ErrorBody(503, 3)});
    EXPECT_THROW(Await(connection.RequestSMSCode(phone)), ConnectionErrorException);
    EXPECT_EQ(Refusal(connection.LoginWithSMSCode(phone, "wrong")), ConnectionErrorID::NoError);
    EXPECT_EQ(Await(connection.LoginWithSMSCode(phone, LastCode()))->ID(), account->ID());
}

TEST_F(LoginTest, ACodeIsAskedForAndSpentOnceThoughTheLineDropsBeforeTheReply) {
    const QString phone = "+86 138 0000 0000";
    const QString email = "parent@example.org";
    service.Seed({.phoneNumber = phone.toStdString()});
    // Each target names the request whose reply is lost after the service has stored its effect.
    // In the two login roads the preceding request for a code has another target and so goes
    // through undisturbed.
    const struct {
        std::string target;
        std::function<rx::Observable<>()> send;
    } roads[] = {
        {"smscode", [&] { return connection.RequestSMSCode(phone); }},
        {"account_with_phone_number",
         [&] {
             return connection.RequestSMSCode(phone).Then(
                 rx::Defer([&] { return connection.LoginWithSMSCode(phone, LastCode()).AsUnit(); }));
         }},
        {"authorization_code", [&] { return connection.RequestMagicLink(email); }},
        {"request_token",
         [&] {
             return connection.RequestMagicLink(email).Then(
                 rx::Defer([&] { return connection.LoginWithTemporaryPassword(email, LastCode()).AsUnit(); }));
         }},
    };
    for (const auto& [target, send] : roads) {
        service.ClearRequests();
        service.FailNext({.target = target, .kind = Zorbel::Service::Fault::Kind::DropAfterStoring});
        EXPECT_NO_THROW(Await(send())) << target << ": the copy is answered as the first, not as a spent code";
        EXPECT_EQ(service.Requests({}, target).size(), 2u) << target << ": the network layer sends none of its own";
        // Two of the roads log in; logging out again lets the next road start without a current
        // account.
        if (const AccountPtr account = connection.CurrentAccount().Value())
            account->Logout();
    }
    // Each road asks for one message, which makes four, although the smscode and
    // authorization_code requests were themselves sent twice.
    EXPECT_EQ(service.Outbox().size(), 4u) << "one message for each request";
}

TEST_F(LoginTest, TheMailedPasswordLogsIn) {
    const auto seeded = service.Seed();
    Await(connection.RequestMagicLink("parent@example.org"));
    EXPECT_EQ(Refusal(connection.LoginWithTemporaryPassword("parent@example.org", "wrong")),
              ConnectionErrorID::WrongOrMissingPassword);
    // The refused password must store nothing, and the mailed one still has to work after it.
    EXPECT_TRUE(device.Database()->IsEmpty());
    EXPECT_EQ(Await(connection.LoginWithTemporaryPassword("parent@example.org", LastCode()))->ID(), seeded.id);
}

TEST_F(LoginTest, TheAppWaitsQuietlyUntilTheMailedLinkOpensIt) {
    const auto seeded = service.Seed();
    Await(connection.RequestMagicLink("parent@example.org"));
    // Cleared so that the count at the end covers the waiting as well: a single request in total
    // means that the 20 seconds without a link sent none.
    service.ClearRequests();
    std::string events;
    // Declared after events, so it is destroyed first, before the string that the callbacks write
    // to.
    rx::Lifetime screen;
    connection.WaitForMagicLinkLoggedIn().Subscribe(screen, [&] { events += "started "; });
    connection.LoginWithMagicLink("parent@example.org").Subscribe(screen, [&](const AccountPtr& account) {
        events += std::to_string(account->ID());
    });
    frames.Step(20s);
    EXPECT_EQ(events, "");

    device.Host().Set("link", LastLink());
    // The link is set while the login is already waiting, and it has to be noticed within these
    // 600 ms. "started " must come before the account's id.
    frames.Step(600ms);
    EXPECT_EQ(events, "started " + std::to_string(seeded.id));
    EXPECT_EQ(service.Requests().size(), 1u);
}

TEST_F(LoginTest, ALinkOfAnotherAccountThanTheOneAskedForLogsNothingIn) {
    const auto asked = service.Seed();
    const auto other = service.Seed({.email = "bert@example.org"});
    device.Host().Set("link", QString::fromStdString(other.magicLink));
    EXPECT_EQ(Refusal(connection.LoginWithMagicLink("parent@example.org")), ConnectionErrorID::InvalidMagicLink);
    EXPECT_TRUE(device.Database()->IsEmpty());
    EXPECT_FALSE(connection.CurrentAccount().Value());

    device.Host().Set("link", QString::fromStdString(asked.magicLink));
    // The leading space and the capital P must not keep the address from matching the account of
    // the link.
    EXPECT_EQ(Await(connection.LoginWithMagicLink(" Parent@example.org"))->ID(), asked.id);
}

TEST_F(LoginTest, AWebLinksCodeIsValidatedFirst) {
    const auto seeded = service.Seed();
    // The code is the last path segment of the mailed link; below it is passed as a query
    // parameter instead.
    const QString code = QString::fromStdString(seeded.magicLink).section('/', -1);
    auto& links = device.Get<IPrivateAccountConnectionFacade>();
    EXPECT_THROW(Await(links.LoginWithExplicitMagicLink(QUrl("https://example.org/?lang=fr"))), std::invalid_argument);
    EXPECT_EQ(Await(links.LoginWithExplicitMagicLink("https://example.org/?lang=fr&code=" + code))->ID(), seeded.id);
    // One validation in total: the address without a code is refused before anything is sent for
    // it.
    EXPECT_EQ(service.Requests("POST", "validate_code").size(), 1u);
}

TEST_F(LoginTest, ALoginThatCannotBeFinishedLeavesNothingBehind) {
    const auto seeded = service.Seed();
    // A valid login reply with one unreadable field, so the failure comes from the expiry alone
    // and not from a reply that lacks everything, as the other cases do.
    data::Json badExpiry = data::Json::parse(seeded.loginReply);
    badExpiry["token_expires"] = "soon";
    for (const auto& [status, body] : {std::pair(200, badExpiry.dump()), {200, "{}"}, {200, ""}, {204, ""}}) {
        service.FailNext({.status = status, .body = body});
        EXPECT_THROW(device.LogIn(seeded.id), std::runtime_error);
        EXPECT_FALSE(connection.CurrentAccount().Value());
        EXPECT_TRUE(device.Database()->IsEmpty());
    }
}

TEST_F(LoginTest, ABirthdayIsSentOnlyOnceAParentHasConsented) {
    const auto account = device.SignUp();
    auto& preferences = device.Get<IPersistentKeyValueStorage>();
    // The birthday waits in the local preferences. The first download finds no consent and must
    // not pass it on; the one after GiveConsent uploads it and removes the key. The frame step
    // after each download gives that follow-up work a chance to run before the check.
    preferences.SetString(SyncConfig::LocalBirthdateKey, "2019-05-04");
    Await(account->DownloadAccount());
    frames.Step();
    EXPECT_THAT(service.AccountData(account->ID()), Not(HasSubstr("2019-05-04")));

    service.GiveConsent(account->ID());
    Await(account->DownloadAccount());
    frames.Step();
    EXPECT_THAT(service.AccountData(account->ID()), HasSubstr("2019-05-04"));
    EXPECT_FALSE(preferences.HasKey(SyncConfig::LocalBirthdateKey));
    // Consent has to survive a restart, so it is read from the account that the restarted app
    // opens.
    EXPECT_TRUE(device.Restart()->ParentalConsentGiven().Value());
}

} // namespace
} // namespace Vantrel
