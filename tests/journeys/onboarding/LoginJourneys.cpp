/*
 * Plays the login on a game that talks to a test backend: by SMS code, by the link in a mail and
 * by the temporary password in it. Accounts are either seeded on the backend or made by signing up
 * on a first device, which earns something, uploads it and closes before a second device beside it
 * logs in. The remaining journeys make requests fail or type wrong codes, then check the popup,
 * what was sent, and that the login can still be finished where it should be. The login form
 * follows the flavour: with kGlobalFlavour it asks for an e-mail address, and without it for a
 * phone number.
 */
#include "backend/session/IAccountConnectionService.h"
#include "backend/session/IAccountFacade.h"
#include "core/progress/GameProgress.h"
#include "core/progress/ReactiveGameProgress.h"
#include "core/sync/SyncService.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "support/TestPlayer.h"
#include "support/roads/Onboarding.h"

namespace Zorbel::Testing {
namespace {

using Service::Fault;
using testing::IsEmpty;

// An entry for the player's preferences. It has to be given when the player is made, since the
// flavour decides which form the welcome screen leads to.
const QString kGlobalFlavour = "AppFlavour=Zorbel";

bool IsLoggedIn(Player& player) {
    return player.Resolve<Vantrel::IAccountConnectionService>().CurrentAccount().Value() != nullptr;
}

void Dismiss(Player& player, const QString& popup) {
    player.WaitToSee(popup);
    player.Tap("PopupOk");
}

/// Leaves something on the backend for another device to find.
void EarnDiamondsAndClose(Player& player) {
    player.Resolve<ReactiveGameProgress>().diamonds.Set(77);
    bool synced = false;
    const auto sync = player.Resolve<ISyncService>().SyncProgressAndBrushings().Subscribe([&] { synced = true; });
    // The device may close only after the upload has ended; otherwise the second device could find
    // nothing on the backend.
    player.WaitUntil("the upload", [&] { return synced; });
    player.Close();
}

// Relies on EarnDiamondsAndClose having run on the first device with its 77 diamonds, and on a
// sign-up that kept the family's default colour.
void ExpectSameChild(Player& player) {
    EXPECT_EQ(player.Scene(), "Home");
    EXPECT_EQ(player.Resolve<ReactiveGameProgress>().diamonds.Value(), 77);
    EXPECT_EQ(player.Resolve<ReactiveGameProgress>().favoriteColor.Value(), Family().color);
}

TEST(Login, BySmsBringsTheProgressToASecondDeviceInOneSync) {
    TestPlayer phone;
    SignUpBySms(phone);
    EarnDiamondsAndClose(phone);

    // The tablet is set beside the phone and so meets the same backend, with the account that the
    // phone has just made.
    TestPlayer tablet({.beside = &phone});
    // Forgets the phone's requests, so the counts below are the tablet's own.
    tablet.Backend().ClearRequests();
    LogInBySms(tablet);
    ExpectSameChild(tablet);
    tablet.Wait(5); // Home's own sync
    const auto& connection = tablet.Resolve<Vantrel::IAccountConnectionService>();
    const std::string profile = QString("/v3/accounts/%1/profiles/%2/")
                                    .arg(connection.CurrentAccount().Value()->ID())
                                    .arg(connection.Profiles().Value()->CurrentProfile().Value()->ID())
                                    .toStdString();
    // One GET for each target after the login's sync and Home's, so the second does not fetch
    // again what the first has brought.
    for (const std::string& target : {profile, std::string("/toothbrushes/"), std::string("/brushhead/")})
        EXPECT_EQ(tablet.Backend().Requests("GET", target).size(), 1u) << target;
    EXPECT_THAT(tablet.Backend().Requests("PUT"), IsEmpty()) << "nothing has changed here";
}

TEST(Login, APhoneNumberIsOneHoweverItsDigitsAreGrouped) {
    TestPlayer phone;
    SignUpBySms(phone, {.phoneNumber = "138 0013-8000"});
    // The backend gets bare digits. "138 0013-8000" here and "(138) 0013.8000" on the tablet both
    // come down to 13800138000, so they reach one account.
    EXPECT_EQ(phone.Backend().Outbox().back().to, "13800138000");
    EarnDiamondsAndClose(phone);

    TestPlayer tablet({.beside = &phone});
    LogInBySms(tablet, "(138) 0013.8000");
    ExpectSameChild(tablet);
}

TEST(Login, ANumberReachesItsAccountInTheFormsOfEarlierVersionsAndWithItsCallingCode) {
    const struct {
        const char* stored;
        const char* typed;
    } cases[] = {{"138 0000 0999", "138 0000 0999"}, {"13800000312", "+86 138 0000 0312"}};
    // The first account is stored with blanks in its number and the second without; the second is
    // typed with +86 in front. Each case has its own player, so that one account cannot stand in
    // for the other.
    for (const auto& [stored, typed] : cases) {
        TestPlayer player;
        player.Backend().Seed({.email = "", .phoneNumber = stored});
        ReachWelcome(player);
        player.Tap("GoToLogin");
        EnterSmsCode(player, typed);
        player.Tap("Login");
        player.WaitFor("Home");
    }
}

/// On a form whose code is `right`: five wrong guesses lock the account out, which the game says with how long it
/// lasts and without inviting a new code; then the right code and a request for another get the same, and nothing
/// is sent.
void ExpectFiveWrongGuessesToLockOut(Player& player, const QString& right, const QString& sendAgain) {
    // Does not wait for an answer; the caller waits for the popup that it expects.
    const auto guess = [&](const QString& typed) {
        player.Type("Code", typed);
        player.Tap("Login");
    };
    // Changes just the first digit, so the guess has the right length and is certain to be wrong:
    // 123456 becomes 023456, and 012345 becomes 112345.
    QString wrong = right;
    wrong[0] = right[0] == '0' ? '1' : '0';
    for (int guesses = 0; guesses < 4; ++guesses) {
        guess(wrong);
        Dismiss(player, "WrongCodePopup");
    }
    guess(wrong);
    player.WaitToSee("LockedOutPopup");
    EXPECT_TRUE(player.Reads("Try again in 60 min.")) << player.Look().Texts().join('|').toStdString();
    EXPECT_FALSE(player.Reads("ask for a new one"));
    player.Tap("PopupOk");

    // The right code gets the same answer, so the lock does not give away that the guess was good.
    guess(right);
    Dismiss(player, "LockedOutPopup");
    // Counted before the wait and compared after the tap. The minute's wait lets the control for
    // sending again return, and is far shorter than the 60 minutes of the lock.
    const auto sent = player.Backend().Outbox().size();
    player.Wait(60);
    player.Tap(sendAgain);
    Dismiss(player, "LockedOutPopup");
    EXPECT_EQ(player.Backend().Outbox().size(), sent) << "nothing is sent while locked out";
    EXPECT_FALSE(IsLoggedIn(player));
}

TEST(Login, FiveWrongCodesLockTheNumberOutForAWhileThatTheGameTells) {
    TestPlayer player;
    player.Backend().Seed({.email = "", .phoneNumber = "555 0100"});
    ReachWelcome(player);
    player.Tap("GoToLogin");
    EnterSmsCode(player, "555 0100");
    // The right code is read from the message that the backend has just sent. The phone form sends
    // another by SendCode, the inbox by SendAgain.
    ExpectFiveWrongGuessesToLockOut(player, QString::fromStdString(player.Backend().Outbox().back().code), "SendCode");
}

TEST(Login, FiveWrongPasswordsLockTheAddressOutAndNoMailIsSentWhileItLasts) {
    TestPlayer player({.preferences = {kGlobalFlavour}});
    player.Backend().Seed();
    ExpectFiveWrongGuessesToLockOut(player, QString::fromStdString(ReachInbox(player).code), "SendAgain");
}

TEST(Login, AnAddressIsTakenWithoutTheBlanksThatAKeyboardLeaves) {
    TestPlayer player({.preferences = {kGlobalFlavour}});
    player.Backend().Seed();
    // The address is typed with a blank on either side, and the login must find the account that
    // is stored without them.
    LogInByTemporaryPassword(player, " " + Family().email + " ");
    EXPECT_EQ(player.Scene(), "Home");
}

TEST(Login, ByLinkOrPasswordBringsTheProgressToASecondDevice) {
    TestPlayer phone({.preferences = {kGlobalFlavour}});
    SignUpByEmail(phone, {.birthday = {}});
    EarnDiamondsAndClose(phone);

    // Both roads have the same signature, so one list can hold them. Called through a pointer they
    // have no default arguments, hence the address is passed in full. Each turn logs in on a new
    // tablet.
    for (const auto logIn : {LogInByMagicLink, LogInByTemporaryPassword}) {
        TestPlayer tablet({.beside = &phone, .preferences = {kGlobalFlavour}});
        logIn(tablet, Family().email);
        ExpectSameChild(tablet);
    }
}

TEST(Login, AFailedRequestOfTheSyncAfterItCostsNeitherTheLoginNorTheProgress) {
    // The progress is seeded on the backend, so the game starts without it and can have the 77
    // diamonds only from a sync.
    const std::string progress = ExternalAppData{GameProgress{.diamonds = 77}}.ToJson().toStdString();
    const Fault serverError{.target = "/synchronize/?games="};
    const Fault htmlPage{
        .target = "/synchronize/?games=", .status = 502, .body = "<html><body>Bad gateway</body></html>"};
    const struct {
        const char* road;
        QString flavour;
        std::function<void(Player&)> logIn;
        Fault fault;
    } cases[] = {
        {"SMS", "", [](Player& player) { LogInBySms(player, "123"); }, serverError},
        {"SMS", "", [](Player& player) { LogInBySms(player, "123"); }, htmlPage},
        {"link", kGlobalFlavour, [](Player& player) { LogInByMagicLink(player); }, htmlPage},
        {"password", kGlobalFlavour, [](Player& player) { LogInByTemporaryPassword(player); }, serverError},
    };
    for (const auto& [road, flavour, logIn, fault] : cases) {
        SCOPED_TRACE(road);
        TestPlayer player({.preferences = flavour.isEmpty() ? QStringList() : QStringList{flavour}});
        player.Backend().Seed({.phoneNumber = "123", .profiles = {{.progress = progress}}});
        // Queued before the login, because the sync follows it without a pause in which to add the
        // failure.
        player.Backend().FailNext(fault);
        logIn(player);
        EXPECT_EQ(player.Scene(), "Home");
        EXPECT_TRUE(IsLoggedIn(player));
        player.WaitUntil("the progress, with the next sync",
                         [&] { return player.Resolve<ReactiveGameProgress>().diamonds.Value() == 77; });
        // The one that failed and the one that brought the progress.
        EXPECT_EQ(player.Backend().Requests("GET", "?games=").size(), 2u);
    }
}

TEST(Login, AnUnknownAddressIsOfferedTheSignUp) {
    TestPlayer player({.preferences = {kGlobalFlavour}});
    ReachWelcome(player);
    player.Tap("GoToLogin");
    player.Type("Email", "nobody@example.org");
    // A server error comes first and must not be taken for an unknown address; the same tap
    // without the failure then leads to the offer to sign up.
    player.Backend().FailNext({.body = Service::ErrorBody(500, 3)});
    player.Tap("Login");
    Dismiss(player, "ErrorPopup");
    player.Tap("Login");
    player.WaitToSee("AccountNotFoundPopup");
    player.Tap("PopupPrimary");
    player.WaitFor("Onboarding/Welcome");
}

/// A parent with an account, who has just asked for the e-mail.
class Inbox : public testing::Test {
protected:
    // The account is seeded before the inbox is reached, as an unknown address would be offered
    // the sign-up instead of a mail.
    Inbox() {
        player.Backend().Seed();
        mail = ReachInbox(player);
    }

    void OpenLink(const std::string& link) { player.SetDevice("link", QString::fromStdString(link)); }
    void SubmitPassword(const std::string& password) {
        player.Type("Code", QString::fromStdString(password));
        player.Tap("Login");
    }

    TestPlayer player{{.preferences = {kGlobalFlavour}}};
    Service::Message mail;
};

// None of these failures may leave the screen or use up the link: the login at the end opens the
// very link that failed three times in the loop.
TEST_F(Inbox, KeepsWaitingForTheLinkAfterEveryFailure) {
    OpenLink("https://zorbel.example/?nothing=here");
    Dismiss(player, "ErrorPopup");
    OpenLink("zorbel://login/unknown");
    Dismiss(player, "InvalidLinkPopup");

    const std::pair<Fault, const char*> cases[] = {
        {{.status = 500, .body = Service::ErrorBody(500, 3)}, "ErrorPopup"},
        {{.status = 400, .body = Service::ErrorBody(400, 327)}, "ExpiredLinkPopup"},
        {{.kind = Fault::Kind::CutBeforeStoring, .times = 2}, "TimeoutErrorPopup"},
    };
    for (const auto& [fault, popup] : cases) {
        player.Backend().FailNext(fault);
        OpenLink(mail.link);
        Dismiss(player, popup);
    }
    // A wrong password that cannot be right by chance: if the mail's code happens to be 000000,
    // 111111 is sent instead.
    SubmitPassword(mail.code == "000000" ? "111111" : "000000");
    Dismiss(player, "WrongCodePopup");

    OpenLink(mail.link);
    player.WaitFor("Home");
}

TEST_F(Inbox, SendsOnlySixDigitsAsAPassword) {
    SubmitPassword("12345");
    SubmitPassword("12345a");
    // Gives a request time to go out, so that the empty list means it was held back: one password
    // is a digit short, the other has a letter.
    player.Wait(1);
    EXPECT_TRUE(player.Backend().Requests("POST", "request_token").empty());
}

TEST_F(Inbox, SendsAgainAfterAFailureButThenNotForThirtySeconds) {
    player.Backend().FailNext({.body = Service::ErrorBody(500, 3)});
    player.Tap("SendAgain");
    Dismiss(player, "ErrorPopup");
    player.Tap("SendAgain");
    player.Wait(29);
    // The fixture's mail and the one from the second tap; the failed attempt sent none. It did not
    // start the pause either, or the second tap would have had nothing to hit.
    EXPECT_EQ(player.Backend().Outbox().size(), 2);
    EXPECT_TRUE(player.Reads("E-mail sent"));
    EXPECT_FALSE(player.Sees("SendAgain"));
    // 29 and 2 make 31 seconds, so the two checks lie on either side of the thirty.
    player.Wait(2);
    EXPECT_TRUE(player.Sees("SendAgain"));
}

} // namespace
} // namespace Zorbel::Testing
