/*
 * Manages children and their toothbrushes from the parental dashboard, comparing three views: what
 * the screen shows, what the device's profile facade holds and what the service has stored. Most
 * tests log in, pass the gate with OpenDashboard and then tap through forms while chosen requests
 * fail, stall or lose their replies. A fault has to be set just before the tap whose request it
 * should hit. The later tests cover toothbrushes: their wear, their reminders and models that the
 * current flavour does not offer.
 */
#include "core/progress/GameProgress.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "core/scenes/ParentalDashboardPayload.h"
#include "platform/data/Json.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "support/TestPlayer.h"
#include "support/roads/Dashboard.h"
#include "support/roads/Gate.h"
#include "support/roads/Startup.h"

namespace Zorbel::Testing {
namespace {

using Service::Fault;
using testing::ElementsAre;
using testing::SizeIs;
using Vantrel::ToothbrushModel;

// Without this preference a new child needs a birthday and consent, so tests that create one in
// the short way set it.
const QString kGlobalFlavour = "AppFlavour=Zorbel";
const QString kList = "ParentalDashboard/DetailedProfileList";
// The order counts: tests pick Leo by his position, index 1.
const Service::AccountSeed kTwoChildren{.profiles = {{.name = "Mia"}, {.name = "Leo", .goalSeconds = 150}}};

Vantrel::IProfileFacade& Profiles(Player& player) {
    return player.Resolve<Vantrel::IProfileFacade>();
}

// Needs a logged-in player, since the current profile is dereferenced unchecked. Call it again
// rather than keep the reference across a sync or a restart, after which another child may be
// current.
Vantrel::IProfile& Current(Player& player) {
    return *Profiles(player).CurrentProfile().Value();
}

// Reads the service's own data and not the device's, which tells an edit that was really sent from
// one that only shows on the screen.
nlohmann::json StoredProfiles(Player& player, const Service::SeededAccount& account) {
    return nlohmann::json::parse(player.Backend().AccountData(account.id))["profiles"];
}

// The year is taken from the player's clock, which tests can move, and not from the computer's.
void ChooseBirthday(Player& player) {
    player.Tap("Birthday");
    player.Tap("year_" + QString::number(player.Clock().Now().date().year() - 1));
    player.Tap("PopupPrimary");
}

TEST(DashboardProfiles, AChildIsCreatedRenamedAndDeletedThoughTheServiceFailsAtFirst) {
    TestPlayer player({.preferences = {kGlobalFlavour}});
    const auto account = StartLoggedIn(player);
    OpenDashboard(player);
    player.Tap("AddChild");
    // Three characters long, yet refused with the message about 2 to 20: the length as typed is
    // not the whole rule.
    player.Type("Name", "<b>");
    player.Tap("Validate");
    EXPECT_TRUE(player.Reads("2 to 20"));

    player.Type("Name", "Leo");
    player.Tap("Color_purple");
    // An error that the service does answer is not repeated by the application, so a single fault
    // is enough to bring up the popup.
    player.Backend().FailNext({.method = "POST", .target = "/profiles/", .body = Service::ErrorBody(500, 3)});
    player.Tap("Validate");
    player.WaitToSee("ErrorPopup");
    player.Tap("PopupOk");
    player.Tap("Validate");
    player.Tap("Zorbel_Pro_ETB_Yellow");
    player.Tap("Confirm");
    player.WaitFor(kList);
    const auto leo = Profiles(player).Profiles()[1];
    EXPECT_EQ(player.Resolve<IReactiveGameProgressRepository>().Fetch(*leo).favoriteColor.Value(), "purple");
    EXPECT_EQ(leo->BrushModel().Value(), ToothbrushModel::Zorbel_Pro_ETB_Yellow);

    player.Tap("Profile_Leo");
    player.Tap("Details");
    player.Type("Name", "Leon");
    // Both the request and its repeat fail, yet the form closes and the list shows the new name,
    // because the edit is kept on the device until a sync can send it.
    player.Backend().FailNext({.method = "PUT", .target = "/v3/", .times = 2});
    player.Tap("Save");
    player.WaitToSee("Profile_Leon");
    player.WaitFor(kList);
    player.Wait(1);
    EXPECT_EQ(StoredProfiles(player, account)[1]["first_name"], "Leon") << "the list's sync sends it again";

    player.Tap("Details");
    player.Tap("Delete");
    // Neither the deletion nor its copy is answered: it is not known whether he was deleted.
    player.Backend().FailNext({.method = "DELETE", .status = 502, .body = "<html>Bad gateway</html>", .times = 2});
    player.Tap("PopupPrimary");
    // An unknown outcome leads to this popup, whose primary button goes back to the confirmation.
    // The deletion is therefore confirmed a second time before it is sent again.
    player.WaitToSee("RetryPopup");
    player.Tap("PopupPrimary");
    player.WaitToSee("DeleteProfilePopup");
    player.Tap("PopupPrimary");
    player.WaitFor(kList);
    player.Wait(1);
    EXPECT_FALSE(player.Sees("Profile_Leon"));
    EXPECT_EQ(StoredProfiles(player, account).size(), 1u);

    player.Tap("Details");
    player.WaitFor("ParentalDashboard/ProfileEdition");
    EXPECT_FALSE(player.Sees("Delete")) << "the owner stays";
}

TEST(DashboardProfiles, OneTapMakesOneChildThoughItsReplyIsLost) {
    for (const auto lost : {Fault::Kind::DropAfterStoring, Fault::Kind::CutAfterStoring}) {
        TestPlayer player({.preferences = {kGlobalFlavour}});
        const auto account = StartLoggedIn(player, kTwoChildren);
        OpenDashboard(player);
        player.Tap("AddChild");
        player.Type("Name", "Leo");
        // Both attempts are cut before anything is stored. As the account already has a Leo, a
        // search by name alone would take him for the new child and report a success.
        player.Backend().FailNext(
            {.method = "POST", .target = "/profiles/", .kind = Fault::Kind::CutBeforeStoring, .times = 2});
        player.Tap("Validate");
        player.WaitToSee("NetworkErrorPopup");
        player.Tap("PopupOk");
        EXPECT_EQ(StoredProfiles(player, account).size(), 2u) << "the Leo who was there is not the one asked for";
        EXPECT_TRUE(player.Reads("Leo")) << "the form is as it was";

        // This time the child is stored and only the reply is lost. The application has to find
        // him and go on, as creating him again would leave four profiles instead of three.
        player.Backend().FailNext({.method = "POST", .target = "/profiles/", .kind = lost});
        player.Tap("Validate");
        player.WaitFor("ParentalDashboard/ToothbrushSelection");
        EXPECT_EQ(StoredProfiles(player, account).size(), 3u);
        player.Tap("Confirm");
        player.WaitFor(kList);
        EXPECT_THAT(Profiles(player).Profiles().Items(), SizeIs(3));
        // The identifiers must match, so that later edits on the device reach the child that the
        // service stored.
        EXPECT_EQ(Profiles(player).Profiles().Items().back()->ID(), StoredProfiles(player, account)[2]["id"]);
    }
}

TEST(DashboardProfiles, AnEmptyReplyToADeletionIsSuccess) {
    TestPlayer player;
    StartLoggedIn(player, kTwoChildren);
    OpenDashboard(player);
    player.Tap("Profile_Leo");
    player.Tap("Details");
    player.Tap("Delete");
    // Status 204 brings no body, so success has to be read from the status alone.
    player.Backend().FailNext({.method = "DELETE", .status = 204});
    player.Tap("PopupPrimary");
    player.WaitFor(kList);
}

TEST(DashboardProfiles, AChildWhoseDeletionLostItsReplyPlaysOnWithHisProgressUntilTheListLetsHimGo) {
    TestPlayer player({.preferences = {kGlobalFlavour}});
    // The progress is written by the game's own serialiser, and its 40 diamonds make it easy to
    // recognise later.
    const auto rich = ExternalAppData{GameProgress{.diamonds = 40}}.ToJson().toStdString();
    StartLoggedIn(player, {.profiles = {{.name = "Mia"}, {.name = "Leo", .progress = rich}}});
    PassStartup(player);
    // Makes Leo the child who plays, so that the deletion concerns the current profile.
    player.Tap("NextProfile");
    OpenDashboard(player);
    player.Tap("Profile_Leo");
    player.Tap("Details");
    player.Tap("Delete");
    // The service deletes him, but the device hears nothing of it; then only the progress hears of it in a sync.
    player.Backend().FailNext({.method = "DELETE", .kind = Fault::Kind::CutAfterStoring, .times = 2});
    player.Backend().FailNext({.target = "?profiles=", .times = 10});
    player.Tap("PopupPrimary");
    player.WaitToSee("RetryPopup");
    player.Tap("PopupSecondary");
    player.Tap("Back");
    player.WaitFor(kList);
    player.Tap("Back");
    player.WaitFor("Home");
    player.Wait(2);
    // The service has already deleted him, but as long as the device's list has not heard of it he
    // stays current, keeps his 40 diamonds and can start a game.
    ASSERT_EQ(Current(player).Name().Value(), "Leo");
    EXPECT_EQ(player.Resolve<IReactiveGameProgressRepository>().Fetch().diamonds.Value(), 40);
    player.Tap("Play");
    player.WaitUntil("the game", [&] { return player.Scene() != "Home"; });

    // With the faults gone, the sync after the restart can bring the shorter list. Leo then leaves
    // it and Mia, the only child left, becomes current, with no other profile to switch to.
    player.Backend().ClearFaults();
    player.Restart();
    PassStartup(player);
    player.Wait(2);
    EXPECT_THAT(Profiles(player).Profiles().Items(), SizeIs(1));
    EXPECT_EQ(Current(player).Name().Value(), "Mia");
    EXPECT_FALSE(player.Sees("PreviousProfile"));
}

TEST(DashboardProfiles, InChinaANewChildNeedsABirthdayAndConsent) {
    TestPlayer player;
    const auto account = StartLoggedIn(player);
    OpenDashboard(player);
    player.Tap("AddChild");
    player.Type("Name", "Bao");
    // The birthday comes first: without it, the consent is not even asked for.
    player.Tap("Validate");
    EXPECT_FALSE(player.Sees("ChildConsentPopup"));
    ChooseBirthday(player);
    player.Tap("Validate");
    player.Tap("PopupSecondary");
    // Declining the consent must send nothing to the service and leave the form ready for another
    // try.
    EXPECT_EQ(StoredProfiles(player, account).size(), 1u);
    player.Tap("Validate");
    player.Tap("PopupPrimary");
    player.Tap("None");
    player.Tap("Confirm");
    player.WaitFor("ParentalDashboard/NoToothbrush");
    // Going back must keep the choice of None: Confirm is tapped again without choosing anew, and
    // Next then completes the creation.
    player.Tap("Back");
    player.Tap("Confirm");
    player.Tap("Next");
    player.WaitFor(kList);
    EXPECT_TRUE(player.Sees("Profile_Bao"));
}

TEST(DashboardProfiles, TheOldListOpensEachChildAndAddsOne) {
    TestPlayer player({.preferences = {"NewParentalDashboardEnabled=0", "BetaTestEnabled=1"}});
    StartLoggedIn(player, kTwoChildren);
    OpenDashboard(player);
    for (const auto& [control, screen] :
         {std::pair{"Profile_Leo", "ProfileDetail"}, {"AddChild", "ProfileCreation"}, {"BetaTest", "BetaTest"}}) {
        player.Tap(control);
        player.WaitFor(QString("ParentalDashboard/") + screen);
        // One step back must end on the old list, where the next round of the loop starts.
        player.Tap("Back");
        player.WaitFor("ParentalDashboard/ProfileList");
    }
}

TEST(DashboardProfiles, AfterAnUpdateTheNewsComesOnceAndALongRowOpensOnTheChildWhoPlays) {
    TestPlayer player(
        {.preferences = {"lastUpdatedVersion_ParentalDashboard=0.0.1", "RemindersNotificationEnabled=0"}});
    Service::AccountSeed family{.profiles = {}};
    // Six children make a row too long to show at once, so which of them is visible tells where
    // the row has opened.
    for (const char* name : {"Mia", "Leo", "Ada", "Bao", "Eli", "Zoe"})
        family.profiles.push_back({.name = name});
    StartLoggedIn(player, family);
    Profiles(player).CurrentProfile().Set(Profiles(player).Profiles()[5]);
    OpenDashboard(player);
    player.WaitToSee("ReleaseNotePopup");
    player.Tap("PopupOk");
    player.Wait(1);
    EXPECT_THAT(player.TakeLog().filter("ReleaseNoteConfirmed"), SizeIs(1));
    EXPECT_TRUE(player.Sees("Profile_Zoe"));
    // Zoe is last and current, Mia is first: seeing only Zoe shows that the row was moved to the
    // child who plays.
    EXPECT_FALSE(player.Sees("Profile_Mia"));

    OpenDashboard(player);
    EXPECT_FALSE(player.Sees("ReleaseNotePopup"));
}

TEST(DashboardProfiles, SettingsAndAnOldBrushLeaveTheBirthdayAndTheSeenFlagAlone) {
    TestPlayer player({.preferences = {kGlobalFlavour}});
    StartLoggedIn(player);
    OpenDashboard(player);
    player.Tap("Details");
    ChooseBirthday(player);
    player.Tap("Save");
    player.WaitFor(kList);
    const auto birthday = Current(player).Birthday().Value();
    ASSERT_TRUE(birthday);

    // Four months make the brush count as old. The marker is shown on the first visit only, and
    // the restart checks that having seen it was saved and not just remembered in memory.
    player.Clock().SetNow(player.Clock().Now().addMonths(4));
    OpenDashboard(player);
    EXPECT_TRUE(player.Sees("OldBrushMarker"));
    player.Restart();
    PassStartup(player);
    OpenDashboard(player);
    EXPECT_FALSE(player.Sees("OldBrushMarker"));
    EXPECT_TRUE(player.Reads("Replace it"));

    // Read before the tap, so that the test holds whichever way the setting starts.
    const bool pause = Current(player).PauseToSpit().Value();
    player.Tap("DurationPlus");
    player.Tap("PauseToSpit");
    player.Wait(0.5);
    // One tap adds ten seconds to the goal of 120.
    EXPECT_EQ(Current(player).BrushingDuration().Value(), 130);
    EXPECT_NE(Current(player).PauseToSpit().Value(), pause);
    EXPECT_EQ(Current(player).Birthday().Value(), birthday);
    EXPECT_TRUE(Current(player).SeenOldToothbrush().Value());
    // The request for a changed setting must still carry the birthday, so that the service does
    // not end up with a profile that lacks it.
    EXPECT_THAT(player.Backend().Requests("PUT", "/v3/").back().body,
                testing::HasSubstr(birthday->toString(Qt::ISODate).toStdString()));
}

TEST(DashboardProfiles, TheListFollowsWhatASyncBringsFromAnotherDevice) {
    TestPlayer phone;
    const auto account = StartLoggedIn(phone, kTwoChildren);
    // Leo is current on the phone, so the sync will later take away the very child who plays
    // there.
    Profiles(phone).CurrentProfile().Set(Profiles(phone).Profiles()[1]);
    // The phone is closed while the tablet makes its changes, so it can learn of them only from
    // the service once it is opened again.
    phone.Close();
    {
        TestPlayer tablet({.beside = &phone, .preferences = {kGlobalFlavour}});
        LogInQuietly(tablet, phone.Backend().MagicLink(account.id));
        OpenDashboard(tablet);
        tablet.Tap("DurationPlus");
        tablet.Tap("Profile_Leo");
        tablet.Tap("Details");
        tablet.Tap("Delete");
        tablet.Tap("PopupPrimary");
        tablet.WaitFor(kList);
    }
    phone.Open();
    phone.Wait(1);
    OpenDashboard(phone);
    phone.Wait(1);
    EXPECT_FALSE(phone.Sees("Profile_Leo"));
    // The tablet raised the goal from 120 to 130 s, which reads 2:10.
    EXPECT_EQ(phone.TextOf("Duration").trimmed(), "2:10");
    // Taking over values from a sync must not look like a parent's edit, or the phone would send
    // them back as its own.
    EXPECT_TRUE(phone.TakeLog().filter("EditProfile").isEmpty());
    phone.Tap("PauseToSpit");
    phone.Wait(0.5);
    // Changing another setting on the phone must leave the tablet's 130 in place; a phone still
    // holding the old goal would have written 120 over it.
    EXPECT_EQ(StoredProfiles(phone, account)[0]["brushing_goal_time"], 130);
}

TEST(DashboardProfiles, NothingCanBeTappedWhileARequestRuns) {
    TestPlayer player({.preferences = {kGlobalFlavour}});
    StartLoggedIn(player);
    OpenDashboard(player);
    // The fault names no target and hits whichever request comes next, so a second passes first to
    // let earlier ones finish. Stopping and starting the backend then ends the stalled request,
    // and the application can recover.
    const auto stall = [&](const QString& button) {
        player.Wait(1);
        player.Backend().FailNext({.kind = Fault::Kind::Stall});
        player.Tap(button);
        player.Wait(1);
        EXPECT_THAT(player.Look().Controls(), SizeIs(0)) << button.toStdString();
        player.Backend().Stop();
        player.Backend().Start();
    };
    player.Tap("AddChild");
    player.Type("Name", "Leo");
    stall("Validate");
    // The child may or may not have been stored when the connection broke, so both an error popup
    // and the toothbrush choice are accepted.
    player.WaitUntil(
        "an answer", [&] { return player.Sees("PopupOk") || player.Sees("Confirm"); }, 120);
    OpenDashboard(player);
    player.Tap("Details");
    stall("Save");
    player.WaitFor(kList, 120);
    player.Tap("Toothbrush");
    player.Tap("ToothbrushType");
    stall("Confirm");
    player.WaitFor("ParentalDashboard/ToothbrushDetail", 120);
}

TEST(DashboardToothbrush, AWornHeadIsReplacedEvenWithTheServiceDown) {
    TestPlayer player({.preferences = {kGlobalFlavour}, .device = {"locale=en_US"}});
    StartLoggedIn(player);
    // After 70 days the head counts as worn, with no help from the service, which is down from
    // here on.
    player.Clock().SetNow(player.Clock().Now().addDays(70));
    player.Backend().Stop();
    OpenDashboard(player);
    player.Tap("Toothbrush");
    player.Tap("BuyReplacement");
    EXPECT_TRUE(player.Reads("Worn"));
    EXPECT_THAT(player.App().Host().launcher.Opened(),
                ElementsAre("https://shop.halvenco.example/replacement-brush-heads"));

    player.Tap("ToothbrushCondition");
    player.Tap("PopupPrimary");
    player.Tap("Confirm");
    player.WaitFor("ParentalDashboard/ToothbrushDetail");
    EXPECT_TRUE(player.Reads("Like new"));
    // The reminder for the next replacement is counted from today, the day of the change. It must
    // be scheduled on the device although the service cannot be reached.
    const QDate due = player.Clock().Now().date().addMonths(3);
    EXPECT_TRUE(std::ranges::any_of(player.App().Host().notifications.Scheduled(),
                                    [&](const auto& entry) { return entry.second.fireTime.date() == due; }));
}

TEST(DashboardToothbrush, AReplyWithAnUnreadableDateDoesNotHoldTheScreen) {
    TestPlayer player;
    StartLoggedIn(player);
    OpenDashboard(player);
    player.Tap("Toothbrush");
    player.Tap("ToothbrushType");
    player.Tap("Zorbel_Pro_ETB_Yellow");
    // The reply is a success whose date cannot be parsed. The screen must move on all the same and
    // show the model that was chosen.
    player.Backend().FailNext(
        {.method = "POST", .target = "/brushhead/", .status = 200, .body = R"({"first_used": "soon"})"});
    player.Tap("Confirm");
    player.WaitFor("ParentalDashboard/ToothbrushDetail");
    EXPECT_TRUE(player.Reads("Zorbel Pro electric"));
}

TEST(DashboardToothbrush, AModelThatTheFlavourDoesNotOfferGivesWayToTheFirstCard) {
    TestPlayer player({.preferences = {kGlobalFlavour}});
    StartLoggedIn(player);
    // Chosen on another device of another flavour: the backend holds it too, so no sync takes it back.
    Vantrel::IProfile& child = *Profiles(player).CurrentProfile().Value();
    const auto choosing = Profiles(player).SetToothbrushModel(child, ToothbrushModel::Pipso_Kids_MTB_Red).Subscribe();
    OpenDashboard(player);
    player.Tap("Toothbrush");
    // Checked after the dashboard has opened: if a sync had already replaced the model, the rest
    // of the test would prove nothing.
    ASSERT_EQ(child.BrushModel().Value(), ToothbrushModel::Pipso_Kids_MTB_Red);
    player.Tap("ToothbrushType");
    EXPECT_TRUE(player.WaitToSee("Zorbel_MTB_Yellow").property("chosen").toBool());
    player.Tap("Confirm");
    player.WaitFor("ParentalDashboard/ToothbrushDetail");
    // The profile is fetched again instead of using the reference taken at the start.
    EXPECT_EQ(Profiles(player).CurrentProfile().Value()->BrushModel().Value(), ToothbrushModel::Zorbel_MTB_Yellow);
}

TEST(DashboardToothbrush, AChildWithoutOneGetsItFromTheWorldMap) {
    TestPlayer player({.device = {"locale=en_GB"}});
    StartLoggedIn(player);
    OpenDashboard(player);
    player.Tap("Toothbrush");
    player.Tap("ToothbrushType");
    player.Tap("None");
    player.Tap("Confirm");
    player.Tap("Next");
    player.WaitFor("ParentalDashboard/ToothbrushDetail");
    // A child without a toothbrush has no head to replace, so the shop is not offered.
    EXPECT_FALSE(player.Sees("BuyReplacement"));

    // The payload names the child and the scene to return to, so closing the popup at the end
    // leads to the world map and not to the dashboard.
    player.JumpTo(
        ZorbelNavigationScenes::ParentalDashboard,
        ParentalDashboardPayload(Profiles(player).CurrentProfile().Value(), ZorbelNavigationScenes::WorldMap));
    player.WaitFor("ParentalDashboard/MathChallenge");
    SolveGate(player);
    player.Tap("Zorbel_MTB_Yellow");
    player.Tap("Confirm");
    player.WaitToSee("UpdatedToothbrushPopup");
    EXPECT_TRUE(player.Reads("Mia can now explore every world with this toothbrush: Zorbel manual."));
    player.Tap("PopupOk");
    player.WaitFor("WorldMap");
}

} // namespace
} // namespace Zorbel::Testing
