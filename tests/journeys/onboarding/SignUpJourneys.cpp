/*
 * Plays the sign-up from the first permission notice to the tutorial or Home, by SMS and by
 * e-mail, in a game that talks to a test backend. ReachWelcome and ReachSignUp bring the player to
 * a form, the test fills it in or spoils a request, and the result is read from the screen, the
 * request bodies, the preferences and the device's schedule. A large part concerns sign-ups whose
 * answer never arrives: the backend may have made the account, and trying again or logging in has
 * to finish it with the entered child, toothbrush, colour and reminders. The tests also hold the
 * reverse: logging in to a different account must leave that one untouched.
 */
#include "backend/session/IAccountConnectionService.h"
#include "backend/session/IRemindersFacade.h"
#include "core/progress/ReactiveGameProgress.h"
#include "foundation/camera/Camera.h"
#include "foundation/logging/CrashLogger.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "platform/engine/storage/Storage.h"
#include "playerdata/profiles/IProfile.h"
#include "support/SmallDisk.h"
#include "support/TestPlayer.h"
#include "support/roads/Gate.h"
#include "support/roads/Onboarding.h"
#include "support/roads/Startup.h"

namespace Zorbel::Testing {
namespace {

using Service::Fault;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Vantrel::NotificationType;

// Chooses the flavour whose sign-up goes by e-mail address. Players made without it get the form
// for a phone number.
const QString kGlobalFlavour = "AppFlavour=Zorbel";

// Falls back to an empty string, so a comparison with "" holds when the key was never written or
// has been removed.
QString Preference(Player& player, const QString& key) {
    return player.Resolve<Vantrel::IPersistentKeyValueStorage>().GetString(key, {});
}

// An empty method asks for requests of any kind. The check for an empty list is needed because
// back() must not be called on one.
std::string LastBody(Player& player, const std::string& target) {
    const auto requests = player.Backend().Requests({}, target);
    return requests.empty() ? std::string() : requests.back().body;
}

// The ids of daily reminders are the values of NotificationType, so a test can tell which of them
// are on and not just how many.
std::vector<int> DailyReminderIds(Player& player) {
    std::vector<int> ids;
    for (const auto& [id, notification] : player.App().Host().notifications.Scheduled()) {
        if (notification.repeatsDaily)
            ids.push_back(id);
    }
    return ids;
}

TEST(SignUp, BySmsGivesTheAccountAllThatWasEntered) {
    TestPlayer player;
    // The name is typed with a blank at its end, and the profile below must have it without.
    SignUpBySms(player, {.name = "Lea ", .color = "green", .toothbrush = "Zorbel_Pro_ETB_Yellow"});
    EXPECT_EQ(player.Scene(), "InteractiveTutorial");

    EXPECT_EQ(player.Resolve<Vantrel::IProfile>().Name().Value(), "Lea");
    EXPECT_EQ(player.Resolve<ReactiveGameProgress>().favoriteColor.Value(), "green");
    // By SMS the birthday goes to the backend with the sign-up, so none is left in the device's
    // preferences.
    EXPECT_THAT(LastBody(player, "account_with_phone_number"), HasSubstr("2020-03-05"));
    EXPECT_THAT(LastBody(player, "/toothbrushes/"), HasSubstr("Zorbel_Pro_ETB_Yellow"));
    EXPECT_EQ(Preference(player, "LastAccountIdentifier"), Family().phoneNumber);
    EXPECT_EQ(Preference(player, "LocalBirthdate"), "");
    // The log has the toothbrush's name in small letters, and has it once, although the same
    // toothbrush also goes to the backend.
    EXPECT_THAT(player.TakeLog().filter("ConfirmToothbrush_zorbel_pro_etb_yellow"), testing::SizeIs(1));
}

TEST(SignUp, ByEmailKeepsTheBirthdayOnTheDeviceUntilConsent) {
    TestPlayer player({.preferences = {kGlobalFlavour}});
    SignUpByEmail(player);
    EXPECT_EQ(player.Scene(), "InteractiveTutorial");
    // Looks for the year alone, so the birthday would be found in whatever form it was written.
    EXPECT_THAT(LastBody(player, "account_no_password"), Not(HasSubstr("2020")));
    EXPECT_EQ(Preference(player, "LocalBirthdate"), "2020-03-05");
}

TEST(SignUp, WithoutOneOfOurToothbrushesLeadsStraightHome) {
    TestPlayer player({.preferences = {"AppFlavour=PipsoKids"}});
    // The choice of no toothbrush leads to Home rather than the tutorial, and a birthday that was
    // not given leaves nothing to keep on the device.
    SignUpByEmail(player, {.birthday = {}, .toothbrush = "None"});
    EXPECT_EQ(player.Scene(), "Home");
    EXPECT_EQ(Preference(player, "LocalBirthdate"), "");
}

TEST(SignUp, RefusedPermissionsAreExplainedOnceAndSkipTheReminders) {
    TestPlayer player({.device = {"camera=denied", "gallery=denied", "notifications=denied"}});
    PassStartup(player);
    // The three notices come one after the other in this order, and each is closed by the Return
    // key instead of a tap.
    for (const char* notice : {"CameraAccess", "GalleryAccess", "NotificationAccess"}) {
        player.WaitFor(QString("Onboarding/") + notice);
        player.Wait(1);
        player.Press(Qt::Key_Return);
    }
    ReachSignUp(player);
    // One step back from the form is the choice of a toothbrush, since the reminders were passed
    // over. The log is checked as well, so that the screen cannot have appeared for a moment on
    // the way.
    player.Tap("Back");
    player.WaitFor("Onboarding/ToothbrushSelection");
    EXPECT_THAT(player.TakeLog().filter("Onboarding_Reminders"), IsEmpty());
}

TEST(SignUp, APoorCameraIsAlwaysReportedButMentionedOnlyIfTheCheckIsOn) {
    // Does nothing except call its resolution insufficient; the other methods are there because
    // the interface demands them.
    struct PoorCamera : Vantrel::ICameraController {
        rx::Observable<std::int64_t> LatestFrame() override { return {}; }
        void StartFrontCamera() override {}
        void StopCamera() override {}
        void UpdateCameraPreview(std::uint8_t*) override {}
        Vantrel::CameraTransform GetCameraTransform() override { return {}; }
        Vantrel::CameraResolutionCompatibility IsCameraResolutionSupported() override {
            return Vantrel::CameraResolutionCompatibility::NotSufficient;
        }
    };
    // Counts the errors reported, whatever they are, and inherits the empty behaviour for all
    // else.
    struct CountingCrashLogger : Vantrel::EmptyCrashLogger {
        void LogError(const std::exception&) override { ++reports; }
        int reports = 0;
    };

    for (const bool checks : {false, true}) {
        // Made before the player and so destroyed after it: the scene is bound to this very object
        // and may report to it until the player is gone.
        CountingCrashLogger crashes;
        // The flag is written as a number, so the two turns start with
        // CheckCameraResolutionEnabled=0 and CheckCameraResolutionEnabled=1.
        TestPlayer player({.preferences = {QString("CheckCameraResolutionEnabled=%1").arg(int(checks))},
                           .device = {"camera=granted", "gallery=granted"}});
        // The bindings are made for the scene as it is entered, so the onboarding finds the poor
        // camera and the counter when it asks for them.
        player.JumpTo(ZorbelNavigationScenes::Onboarding, [&](di::Container& scene) {
            scene.Bind<PoorCamera>().As<Vantrel::ICameraController>();
            scene.BindInstance<Vantrel::ICrashLogger>(crashes);
        });
        player.WaitFor(checks ? "Onboarding/CameraResolutionInsufficient" : "Onboarding/Welcome");
        // One report in both turns, whether or not the family was shown the notice.
        EXPECT_EQ(crashes.reports, 1);
        ReachWelcome(player);
    }
}

TEST(SignUp, TheGateAndTheProfileFormHoldUntilAllIsRight) {
    TestPlayer player;
    ReachWelcome(player);
    player.Drag("WelcomeCarousel", {-700, 0});
    player.Wait(1);
    EXPECT_TRUE(player.Reads("Explore the islands"));
    player.Tap("GetStarted");
    player.WaitFor("Onboarding/CalculationCheck");
    // A wrong answer keeps the parent at the gate, and the same gate can then be solved.
    FailGate(player);
    EXPECT_EQ(player.Screen(), "CalculationCheck");
    SolveGate(player);

    // Taps Next itself, so each call is an attempt and not just a look. Refused means that the
    // form is still there and no consent is asked for.
    const auto isRefused = [&] {
        player.Tap("Next");
        return !player.Sees("GuardianConsentPopup") && player.Screen() == "ProfileCreation";
    };
    player.Type("Name", "Mia");
    EXPECT_TRUE(isRefused()) << "no birthday";
    EXPECT_TRUE(player.Reads("Choose a date of birth, today or earlier."));
    PickBirthday(player, Family().birthday);
    EXPECT_FALSE(player.Reads("Choose a date of birth")) << "the rule goes once the field is changed";
    player.Type("Name", "M");
    EXPECT_TRUE(isRefused()) << "too short a name";
    EXPECT_TRUE(player.Reads("Use 2 to 20 letters or digits."));
    player.Type("Name", "Mia");
    EXPECT_FALSE(player.Reads("Use 2 to 20 letters"));
    // The birthday stays as picked and the device's date moves instead: on 1 January 2019 a child
    // born on 5 March 2020 is not born yet.
    player.SetDevice("date", "2019-01-01");
    EXPECT_TRUE(isRefused()) << "a birthday in the future";
    // The date is put back first, or the next attempt would be refused for the same reason.
    player.SetDevice("date", "2026-01-01");

    // This attempt is accepted and opens the consent popup, which the next taps answer: turned
    // down, asked for again by Next, then given.
    EXPECT_FALSE(isRefused());
    player.Tap("PopupSecondary");
    player.Tap("Next");
    player.Tap("PopupPrimary");
    player.WaitToSee("None");
    player.Wait(1);
    EXPECT_FALSE(player.Look().Controls().contains("Next")) << "no toothbrush is chosen yet";
}

TEST(SignUp, RemindersSurviveGoingBackAndOnlyActiveOnesAreScheduled) {
    TestPlayer player;
    ReachSignUp(player);
    player.Tap("Back");
    // All three reminders are offered switched on, so this tap turns the one at noon off.
    player.Tap("NoonSwitch");
    player.Tap("Next");
    player.WaitToSee("PhoneNumber");
    // Back and forth once more; the choice must still be there when the screen is built again.
    player.Tap("Back");
    player.Tap("Next");
    // Nothing may be scheduled while there is no account. The reminders wait until the sign-up has
    // succeeded.
    EXPECT_THAT(DailyReminderIds(player), IsEmpty());

    EnterSmsCode(player, "123");
    player.Tap("CreateAccount");
    player.WaitFor("InteractiveTutorial");
    EXPECT_THAT(DailyReminderIds(player),
                testing::UnorderedElementsAre(int(NotificationType::Morning), int(NotificationType::Evening)));
    // The one at noon is kept with the others although it is off. That is why this count is three
    // and the schedule has two.
    EXPECT_EQ(player.Resolve<Vantrel::IRemindersFacade>().Reminders().size(), 3);
}

TEST(SignUp, InChinaAChildNeedsConsentUntilItsFifteenthBirthday) {
    TestPlayer player({.device = {"date=2026-01-01T10:00"}});
    ReachWelcome(player);
    player.Tap("GetStarted");
    player.WaitFor("Onboarding/CalculationCheck");
    SolveGate(player);
    player.Type("Name", "Mia");
    // On 1 January 2026 this child is fourteen and turns fifteen the next day, so consent is still
    // needed. The child born one day earlier, below, has its birthday today and needs none.
    PickBirthday(player, {2011, 1, 2});
    player.Tap("Next");
    player.WaitToSee("GuardianConsentPopup");
    // Closes the popup without consent and leaves the form open, so that the birthday can be
    // picked again.
    player.Tap("PopupSecondary");

    PickBirthday(player, {2011, 1, 1});
    player.Tap("Next");
    player.WaitFor("Onboarding/ToothbrushSelection");
    EXPECT_FALSE(player.Sees("GuardianConsentPopup")) << "fifteen today";
}

TEST(SignUp, APhoneNumberThatCannotBeOneIsSaidToBeWrong) {
    TestPlayer player;
    ReachSignUp(player);
    // None of these has a digit, so the form itself says what is missing and no code is asked for.
    for (const char* typed : {"", "- -", " ( ) ", "+", "+ - . ( )"}) {
        player.Type("PhoneNumber", typed);
        player.Tap("SendCode");
        EXPECT_TRUE(player.Reads("Type the phone number that will get the code.")) << typed;
    }
    EXPECT_THAT(player.Backend().Requests("GET", "smscode"), IsEmpty()) << "nothing is sent";
    // These have digits and pass that first check. They are turned down by a popup instead, one
    // for its letters and one for its forty digits.
    for (const QString& number : {QString("138 abcd 0000"), QString(40, '1')}) {
        player.Type("PhoneNumber", number);
        player.Tap("SendCode");
        player.WaitToSee("WrongNumberPopup");
        player.Tap("PopupOk");
    }
    EnterSmsCode(player, "13800138000");
    // Replaces the code that EnterSmsCode typed with one of five digits, which the form refuses in
    // words of its own.
    player.Type("Code", "12345");
    player.Tap("CreateAccount");
    EXPECT_TRUE(player.Reads("Type the 6 digits of the code in the SMS."));
}

TEST(SignUp, AnAddressIsTakenWithoutTheBlanksAroundItAndRefusedWithOneInside) {
    TestPlayer player({.preferences = {kGlobalFlavour}});
    ReachSignUp(player, {.birthday = {}});
    // Both fields get the same address, so they match and the blank inside is the one thing wrong.
    for (const char* field : {"Email", "EmailConfirmation"})
        player.Type(field, "pa rent@mail.com");
    player.Tap("CreateAccount");
    player.Wait(1);
    EXPECT_TRUE(player.Reads("with no spaces"));
    EXPECT_THAT(player.Backend().Requests("POST"), IsEmpty());

    // One field now has a blank at its end and the other has not. They must still count as equal,
    // and the mail goes to the address without it.
    player.Type("Email", "parent@example.org ");
    EXPECT_FALSE(player.Reads("with no spaces")) << "the rule goes once the address is changed";
    player.Type("EmailConfirmation", "parent@example.org");
    player.Tap("CreateAccount");
    player.WaitFor("Onboarding/ConsentNeeded");
    EXPECT_EQ(player.Backend().Outbox().back().to, "parent@example.org");
}

TEST(SignUp, EveryFailureIsShownAndLeavesTheFormUsable) {
    TestPlayer player;
    ReachSignUp(player);
    player.Type("PhoneNumber", "123");
    player.Backend().FailNext({.kind = Fault::Kind::Stall, .times = 2});
    player.Tap("SendCode");
    player.Wait(1);
    // Back is out of reach while the request runs, so the form cannot be left with an answer still
    // to come.
    EXPECT_THAT(player.Look().Controls(), Not(Contains("Back")));
    player.WaitToSee("TimeoutErrorPopup", 200);
    player.Tap("PopupOk");
    // The form is usable after the failure: another code can be asked for at once, as the request
    // that failed started no countdown.
    EnterSmsCode(player, "123");

    const std::pair<Fault, const char*> cases[] = {
        {{.status = 200, .body = "{\"id\": "}, "ErrorPopup"},
        {{.status = 403, .body = Service::ErrorBody(403, 510)}, "ErrorPopup"},
        {{.status = 400, .body = Service::ErrorBody(400, 0)}, "WrongCodePopup"},
        // Neither the sign-up nor its copy gets the backend's answer.
        {{.status = 502, .body = "<html>Bad gateway</html>", .times = 2}, "TimeoutErrorPopup"},
        {{.kind = Fault::Kind::CutBeforeStoring, .times = 2}, "TimeoutErrorPopup"},
    };
    // All cases run on one form with one code. A failure must neither clear what was typed nor
    // spend the code, as the last CreateAccount of the test succeeds without typing anything
    // again.
    for (const auto& [fault, popup] : cases) {
        player.Backend().FailNext(fault);
        player.Tap("CreateAccount");
        player.WaitToSee(popup);
        player.Tap("PopupOk");
    }

    player.Backend().FailNext({.kind = Fault::Kind::Stall, .times = 2});
    player.Tap("CreateAccount");
    player.Wait(1);
    EXPECT_THAT(player.Look().Controls(), IsEmpty()) << "not even Back, during a request";
    player.WaitToSee("TimeoutErrorPopup", 200);
    EXPECT_TRUE(player.Reads("did not answer in time"));
    EXPECT_FALSE(player.Reads("internet")) << "the request left: the phone is not offline";
    player.Tap("PopupOk");

    // Without a network the request cannot leave, and this time the popup does speak of the
    // connection. It is the counterpart of the check above.
    player.SetDevice("network", "none");
    player.Tap("CreateAccount");
    player.WaitToSee("NetworkErrorPopup");
    EXPECT_TRUE(player.Reads("Check your internet connection"));
    player.Tap("PopupOk");
    player.SetDevice("network", "wifi");
    player.Tap("CreateAccount");
    player.WaitFor("InteractiveTutorial");
}

TEST(SignUp, WhenTheAccountIsMadeButTheAnswerLostALoginFinishesTheSignUp) {
    // A name, a colour and a toothbrush of its own, so that values found at the end can be told
    // from what the sign-up offers by default.
    const Family family{.name = "Lea", .color = "green", .toothbrush = "Zorbel_Pro_ETB_Yellow"};
    // One way back after the lost answer. The last two members have defaults, so an entry names
    // them just where it differs; they are filled by position and must keep their order.
    struct Road {
        const char* what;
        QStringList preferences;
        /// Ends in the tutorial, or on the popup that offers to log in.
        std::function<void(Player&)> tryAgain;
        /// Null when trying again finishes the sign-up by itself.
        std::function<void(Player&)> logIn;
        const char* target;
        bool fullDisk = false; ///< The answer comes, but the device cannot keep it.
        QString phoneNumber = Family().phoneNumber;
    };
    /// The backend gives the number back in its own form, "+" for "00".
    const QString withCallingCode = "0086 138 0013 8000";
    // Makes a step for the given number. The inner function holds a copy of it, because it runs
    // long after the argument is gone.
    const auto logInBySms = [](const QString& phoneNumber) {
        return [phoneNumber](Player& player) {
            player.WaitToSee("GoToSignUp");
            // The code sent for the sign-up started a countdown of a minute, which the login may
            // have taken over; after 61 seconds a new code can be asked for.
            player.Wait(61);
            EnterSmsCode(player, phoneNumber);
            player.Tap("Login");
        };
    };
    // The link is read after CheckInbox has come up, so the last message in the outbox is the
    // login's.
    const auto logInByLink = [](Player& player) {
        player.Tap("Login");
        player.WaitFor("Onboarding/CheckInbox");
        player.SetDevice("link", QString::fromStdString(player.Backend().Outbox().back().link));
    };
    /// The sign-up is sent again, and its answer is the one that the lost one got.
    const auto sameSignUp = [](Player& player) { player.Tap("CreateAccount"); };
    /// The game is closed, and the family comes back to log in.
    const auto afterARestart = [](Player& player) {
        player.Restart();
        ReachWelcome(player);
        player.Tap("GoToLogin");
    };
    const Road roads[] = {
        {"the same sign-up", {}, sameSignUp, nullptr, "account_with_phone_number"},
        {"the same code, after a full disk",
         {},
         [](Player& player) {
             player.Tap("CreateAccount");
             player.WaitToSee("AccountMayExistPopup");
             player.Tap("PopupPrimary");
         },
         logInBySms(Family().phoneNumber),
         "account_with_phone_number",
         true},
        {"a number with its calling code, after a restart",
         {},
         afterARestart,
         logInBySms(withCallingCode),
         "account_with_phone_number",
         false,
         withCallingCode},
        {"a new code",
         {},
         [](Player& player) {
             player.Wait(61);
             EnterSmsCode(player, Family().phoneNumber);
             player.Tap("CreateAccount");
             player.WaitToSee("AccountExistsPopup");
             player.Tap("PopupPrimary");
         },
         logInBySms(Family().phoneNumber),
         "account_with_phone_number"},
        {"by e-mail",
         {kGlobalFlavour},
         [](Player& player) {
             player.Tap("CreateAccount");
             player.WaitFor("Onboarding/ConsentNeeded");
             player.Tap("Next");
         },
         nullptr,
         "account_no_password"},
        {"by e-mail, after a restart",
         {kGlobalFlavour},
         [](Player& player) {
             player.Restart();
             ReachWelcome(player);
             player.Tap("GoToLogin");
             player.Type("Email", Family().email);
         },
         logInByLink,
         "account_no_password"},
    };
    // Every road gets a player of its own, loses the answer in the same way, and must end with the
    // same account. The trace names the road in a failed check.
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        // Declared before the player and so destroyed after it, because on one road the player's
        // data lies on this disk.
        SmallDisk disk;
        // Where such a disk cannot be set up, the road that needs it is passed over and the others
        // still run.
        if (road.fullDisk && !disk.IsReady())
            continue;
        TestPlayer player(
            {.dataFolder = road.fullDisk ? disk.DataFolder() : QString(), .preferences = road.preferences});
        ReachSignUp(player, family);
        // The roads by e-mail are the ones that set a preference, so an empty list means the form
        // for a phone number.
        if (road.preferences.isEmpty()) {
            EnterSmsCode(player, road.phoneNumber);
        } else {
            player.Type("Email", family.email);
            player.Type("EmailConfirmation", family.email);
        }
        // Neither the sign-up nor the copy of it that is sent at once gets its answer. A disk without room for the
        // sign-up's own note sends nothing; this one has room for that, not for the account.
        if (road.fullDisk)
            disk.Fill(8 * 1024);
        else
            player.Backend().FailNext(
                {.method = "POST", .target = road.target, .kind = Fault::Kind::CutAfterStoring, .times = 2});
        player.Tap("CreateAccount");
        player.WaitToSee(road.fullDisk ? "StorageFullPopup" : "TimeoutErrorPopup");
        player.Tap("PopupOk");
        // Done on all roads before trying again; where the disk was full, a second attempt could
        // not be kept either.
        disk.Free();
        road.tryAgain(player);
        // An empty std::function is false and must not be called: it marks the roads that need no
        // login.
        if (road.logIn)
            road.logIn(player);
        player.WaitFor("InteractiveTutorial");

        EXPECT_EQ(player.Resolve<Vantrel::IProfile>().Name().Value(), "Lea");
        EXPECT_EQ(player.Resolve<ReactiveGameProgress>().favoriteColor.Value(), "green");
        // Asks which account the game is logged in to and then looks at what the backend stores
        // for that one, so a leftover second account could not satisfy the checks.
        const auto account = player.Resolve<Vantrel::IAccountConnectionService>().CurrentAccount().Value()->ID();
        const std::string stored = player.Backend().AccountData(account);
        EXPECT_THAT(stored, HasSubstr("Zorbel_Pro_ETB_Yellow"));
        EXPECT_THAT(stored, Not(HasSubstr("Zorbel_MTB_Yellow"))) << "the toothbrush that the sign-up offered first";
        EXPECT_EQ(player.Resolve<Vantrel::IRemindersFacade>().Reminders().size(), 3);
        EXPECT_THAT(DailyReminderIds(player), testing::SizeIs(3)) << "as offered";
        // Counts the requests that changed something, not those received. The copies sent again
        // reach the backend too, but may only get the answer of the first.
        EXPECT_EQ(std::ranges::count(player.Backend().Requests("POST", road.target), true,
                                     &Service::ReceivedRequest::didWork),
                  1)
            << "one account, made once";
    }
}

// The login that finishes a sign-up is refused whole on a full disk; the screen goes on waiting for a link, and the
// next one opened once there is room finishes it. The backend has spent the first link's code on the login that the
// device could not keep.
TEST(SignUp, AFinishingLoginByLinkThatCouldNotBeKeptWaitsForTheLinkAgain) {
    TestPlayer player({.preferences = {kGlobalFlavour}});
    // Leaves an account made on the backend with its answer lost, so the login that follows is the
    // one that has to finish the sign-up.
    SignUpByEmailUnanswered(player, {.name = "Lea", .color = "green", .toothbrush = "Zorbel_Pro_ETB_Yellow"});
    ReachWelcome(player);
    player.Tap("GoToLogin");
    player.Type("Email", Family().email);
    player.Tap("Login");
    player.WaitFor("Onboarding/CheckInbox");
    const QString link = QString::fromStdString(player.Backend().Outbox().back().link);

    auto& storage = player.Resolve<engine::Storage>();
    // From here the device refuses to write, until Free() below. The backend's answer arrives but
    // the login cannot be kept.
    storage.RefuseFrom(1);
    player.SetDevice("link", link);
    player.WaitToSee("StorageFullPopup");
    player.Tap("PopupOk");
    storage.Free();
    // Refused whole means both: the same screen still waits, and no account is left half logged
    // in.
    EXPECT_EQ(player.Screen(), "CheckInbox");
    EXPECT_EQ(player.Resolve<Vantrel::IAccountConnectionService>().CurrentAccount().Value(), nullptr);

    // The same link a second time, now with room on the disk. It is turned down as invalid, so a
    // new one must be asked for.
    player.SetDevice("link", link);
    player.WaitToSee("InvalidLinkPopup");
    player.Tap("PopupOk");
    // Counted before the tap, so the wait ends with the new mail and back() cannot give the spent
    // link again.
    const auto sent = player.Backend().Outbox().size();
    player.Tap("SendAgain");
    player.WaitUntil("the new link", [&] { return player.Backend().Outbox().size() > sent; });
    player.SetDevice("link", QString::fromStdString(player.Backend().Outbox().back().link));
    player.WaitFor("InteractiveTutorial");
    // The entered colour and the three reminders have outlasted the refused login and the spent
    // link, and are applied by the login that succeeds.
    EXPECT_EQ(player.Resolve<ReactiveGameProgress>().favoriteColor.Value(), "green");
    EXPECT_THAT(DailyReminderIds(player), testing::SizeIs(3));
    EXPECT_THAT(player.TakeFaults(), IsEmpty());
}

TEST(SignUp, ALoginIntoAnotherAccountAfterALostAnswerLeavesThatAccountAsItWas) {
    TestPlayer player;
    // The other account's child has the same name as the one just entered, so a matching name
    // alone must not make the game take it for the lost sign-up.
    player.Backend().Seed({.phoneNumber = "999", .profiles = {{.name = "Lea"}}});
    ReachSignUp(player, {.name = "Lea", .color = "green", .toothbrush = "Zorbel_Pro_ETB_Yellow"});
    EnterSmsCode(player, Family().phoneNumber);
    player.Backend().FailNext(
        {.method = "POST", .target = "account_with_phone_number", .kind = Fault::Kind::Stall, .times = 2});
    player.Tap("CreateAccount");
    player.WaitToSee("TimeoutErrorPopup", 200);
    player.Tap("PopupOk");
    player.Tap("GoToLogin");
    player.WaitToSee("GoToSignUp");
    // Waits out the minute since the first code, so that one can be asked for the other number.
    player.Wait(61);
    EnterSmsCode(player, "999");
    player.Tap("Login");
    player.WaitFor("Home");
    // None of what was entered may reach this account: not the colour, not the toothbrush, and no
    // reminder is scheduled. It also opens on Home and not in the tutorial.
    EXPECT_NE(player.Resolve<ReactiveGameProgress>().favoriteColor.Value(), "green");
    EXPECT_THAT(LastBody(player, "/toothbrushes/"), Not(HasSubstr("Zorbel_Pro_ETB_Yellow")));
    EXPECT_THAT(DailyReminderIds(player), IsEmpty());
}

TEST(SignUp, AKnownNumberIsHandedToTheLoginWithItsCodeAndCountDown) {
    TestPlayer player;
    player.Backend().Seed({.phoneNumber = "123"});
    ReachSignUp(player);
    EnterSmsCode(player, "123");
    player.Wait(20);
    player.Tap("CreateAccount");
    player.WaitToSee("AccountExistsPopup");
    player.Tap("PopupPrimary");
    player.WaitToSee("GoToSignUp");
    player.Wait(1);
    // The start of a number in the thirties: of 60 seconds 20 passed on the sign-up form and 1
    // here, which leaves at most 39. A countdown begun anew would still be in the fifties.
    EXPECT_TRUE(player.Reads("Again in 3"));
    // Nothing is typed before this tap; the number and the code came over from the sign-up.
    player.Tap("Login");
    player.WaitFor("Home");
}

TEST(SignUp, TheCountDownEndsWithTimeOrANewNumberAndIsThenNotHandedOver) {
    TestPlayer player;
    ReachSignUp(player);
    EnterSmsCode(player, "123");
    EXPECT_THAT(player.Look().Controls(), Not(Contains("SendCode")));
    // Another number ends the countdown at once, otherwise no code could be asked for here. The
    // countdown that this one starts then runs out by itself.
    EnterSmsCode(player, "456");
    player.Wait(61);
    EXPECT_THAT(player.Look().Controls(), Contains("SendCode"));

    player.Tap("GoToLogin");
    player.WaitToSee("GoToSignUp");
    player.Wait(1);
    // The login form offers the control straight away, as there is no countdown left to take over.
    EXPECT_THAT(player.Look().Controls(), Contains("SendCode"));
}

TEST(SignUp, TheNewEmailFormWantsTheAddressTwiceAndOffersToLogInAKnownOne) {
    TestPlayer player({.preferences = {kGlobalFlavour}});
    player.Backend().Seed();
    ReachSignUp(player, {.birthday = {}});
    player.Type("Email", "parent@example.org");
    // The button appears once there is something in both fields; one address is not enough.
    EXPECT_THAT(player.Look().Controls(), Not(Contains("CreateAccount")));
    // Differs in its capital letter alone, and that already counts as another address.
    player.Type("EmailConfirmation", "Parent@example.org");
    player.Tap("CreateAccount");
    EXPECT_TRUE(player.Reads("not the same"));

    player.Type("EmailConfirmation", "parent@example.org");
    EXPECT_FALSE(player.Reads("not the same"));
    player.Tap("CreateAccount");
    player.WaitToSee("AccountExistsPopup");
    player.Tap("PopupPrimary");
    // The address is not typed again: the login form has it from the sign-up, as the mail's
    // recipient shows.
    player.Tap("Login");
    player.WaitFor("Onboarding/CheckInbox");
    EXPECT_EQ(player.Backend().Outbox().back().to, "parent@example.org");
}

TEST(SignUp, TheOldEmailFormWantsBothBoxesTicked) {
    // The switch set to 0 brings the older form, with one field for the address and three boxes.
    TestPlayer player({.preferences = {kGlobalFlavour, "NewSignUpEnabled=0"}});
    ReachSignUp(player, {.birthday = {}});
    player.Type("Email", "a@b.cd");
    // Tries after each box. News alone and news with the terms are both too little, as the policy
    // is still missing; the address is a good one here, so it cannot be the reason.
    for (const char* box : {"AcceptNews", "AcceptTerms"}) {
        player.Tap(box);
        player.Tap("CreateAccount");
    }
    player.Tap("AcceptPolicy");
    // Now the boxes are right and the address is not: its ending has a single letter.
    player.Type("Email", "a@b.c");
    player.Tap("CreateAccount");
    player.Wait(1);
    // One check covers all three attempts above, none of which may have sent anything.
    EXPECT_THAT(player.Backend().Requests("POST"), IsEmpty());

    player.Type("Email", "a@b.cd");
    player.Tap("CreateAccount");
    player.WaitFor("Onboarding/ConsentNeeded");
    player.Wait(1);
    EXPECT_TRUE(player.Reads("written to a@b.cd"));
    // The box for news is not required, but ticking it must reach the backend as the family's
    // agreement.
    EXPECT_THAT(LastBody(player, "account_no_password"), HasSubstr("\"commercial_opt_in\":true"));
}

} // namespace
} // namespace Zorbel::Testing
