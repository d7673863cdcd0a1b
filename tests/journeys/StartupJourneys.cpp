#include "backend/session/IAccountConnectionService.h"
#include "backend/session/IAccountFacade.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "core/scenes/SceneStateGraph.h"
#include "foundation/preferences/Toggles.h"
#include "support/TestPlayer.h"
#include "support/roads/MainRoad.h"
#include "support/roads/Startup.h"
#include "support/roads/WorldMap.h"

namespace Zorbel::Testing {
namespace {

using Service::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const QString kGlobalFlavour = "AppFlavour=Zorbel";

/// A first start on which the bundle of that name cannot be fetched, once.
void StartWithFailingDownload(Player& player, const std::string& bundle, Fault::Kind kind) {
    player.Close();
    QDir(player.DataFolder() + "/bundles").removeRecursively();
    player.Backend().FailNext({.target = "/bundles/" + bundle, .kind = kind});
    player.Open();
}

/// The popups in view, the lowest first.
QStringList PopupsInView(Player& player) {
    QStringList names;
    for (const QQuickItem* item : player.Look().Items()) {
        if (item->objectName().endsWith("Popup"))
            names << item->objectName();
    }
    return names;
}

/// A first start in China: the terms come alone, then the warning alone, whatever the download has meanwhile to ask.
void AnswerTheTermsAndTheWarning(Player& player) {
    player.WaitToSee("TermsPopup");
    player.Wait(3);
    EXPECT_THAT(PopupsInView(player), ElementsAre("TermsPopup"));
    player.Tap("PopupPrimary");
    player.Wait(1);
    EXPECT_THAT(PopupsInView(player), IsEmpty()) << "the warning is read before anything else is asked";
    player.Tap("WarningOk");
}

TEST(Startup, AFirstStartLeadsThroughTermsWarningAndDownloadToTheOnboarding) {
    TestPlayer player;
    player.Tap("PrivacyPolicy");
    EXPECT_THAT(player.App().Host().launcher.Opened(), Contains("https://zorbel.example/en/china/privacy"));
    EXPECT_FALSE(player.Look().Controls().contains("WarningOk")) << "the terms are modal";
    PassStartup(player);
    EXPECT_EQ(player.Scene(), "Onboarding");
    EXPECT_FALSE(player.Backend().Requests("GET", "/bundles/").empty());

    player.Backend().ClearRequests();
    player.Restart();
    PassStartup(player);
    EXPECT_THAT(player.Backend().Requests("GET", "/bundles/"), IsEmpty());
}

TEST(Startup, RefusingTheTermsQuits) {
    TestPlayer player;
    player.Tap("PopupSecondary");
    EXPECT_TRUE(player.App().Host().application.HasQuit());
}

TEST(Startup, AStoredLoginLeadsHomeEvenWithTheServiceDown) {
    TestPlayer player;
    StartLoggedIn(player);
    player.Backend().Stop();
    player.Restart();
    EXPECT_FALSE(player.Sees("TermsPopup"));
    PassStartup(player);
    EXPECT_EQ(player.Scene(), "Home");
}

TEST(Startup, AFailedNecessaryDownloadIsRetriedWithoutTheWarning) {
    for (const auto kind : {Fault::Kind::Reply, Fault::Kind::CutBeforeStoring}) {
        TestPlayer player({.preferences = {kGlobalFlavour}});
        StartWithFailingDownload(player, "world-jungle", kind);
        player.Tap("WarningOk");
        player.WaitToSee("NecessaryDownloadFailedPopup");
        player.Tap("PopupPrimary");
        player.WaitFor("Onboarding");
    }
}

TEST(Startup, AFailedDownloadWaitsForTheTermsAndTheWarning) {
    TestPlayer player;
    StartWithFailingDownload(player, "world-jungle", Fault::Kind::Reply);
    AnswerTheTermsAndTheWarning(player);
    player.WaitToSee("NecessaryDownloadFailedPopup");
    player.Tap("PopupPrimary");
    player.WaitFor("Onboarding");
}

TEST(Startup, ADownloadThatStallsTimesOut) {
    TestPlayer player({.preferences = {kGlobalFlavour}});
    StartWithFailingDownload(player, "world-jungle", Fault::Kind::Stall);
    player.Tap("WarningOk");
    player.WaitToSee("NecessaryDownloadFailedPopup", 2000); // Game time races while the other downloads finish.
    player.Tap("PopupSecondary");
    EXPECT_TRUE(player.App().Host().application.HasQuit());
}

TEST(Startup, TheGameGoesOnWithoutAnOptionalDownload) {
    TestPlayer player({.preferences = {kGlobalFlavour}});
    StartWithFailingDownload(player, "world-shop", Fault::Kind::Reply);
    player.Tap("WarningOk");
    player.WaitToSee("DownloadFailedPopup");
    player.Tap("PopupSecondary");
    player.WaitFor("Onboarding");
}

TEST(Startup, OnCellularDataTheTermsAndTheWarningComeBeforeTheDownloadQuestion) {
    TestPlayer player({.device = {"network=cellular"}});
    AnswerTheTermsAndTheWarning(player);
    player.WaitToSee("DownloadRequiredPopup");
    player.Tap("PopupSecondary");
    player.WaitToSee("NecessaryDownloadFailedPopup");
    player.Tap("PopupPrimary");

    // What was answered is not asked again; the download's question is.
    player.WaitToSee("DownloadRequiredPopup");
    EXPECT_THAT(PopupsInView(player), ElementsAre("DownloadRequiredPopup"));
    EXPECT_FALSE(player.Sees("WarningOk"));
    player.Tap("PopupPrimary");
    player.WaitFor("Onboarding");
}

TEST(Startup, NothingIsDownloadedOverCellularDataWithoutLeave) {
    TestPlayer player({.preferences = {kGlobalFlavour}, .device = {"network=cellular"}});
    player.Tap("WarningOk");
    player.WaitToSee("DownloadRequiredPopup");
    player.Tap("PopupSecondary");
    player.WaitToSee("NecessaryDownloadFailedPopup");
    EXPECT_THAT(player.Backend().Requests("GET", "/bundles/"), IsEmpty());

    player.Tap("PopupPrimary");
    player.WaitToSee("DownloadRequiredPopup");
    player.Tap("PopupPrimary");
    player.WaitFor("Onboarding");
}

TEST(Startup, TheDateChoosesTheSeason) {
    TestPlayer player({.device = {"date=2026-10-30T19:00"}});
    EXPECT_TRUE(player.Resolve<Vantrel::AppSeasonToggle>().IsHalloweenSeason());
    player.SetDevice("date", "2026-12-01T19:00");
    player.Restart();
    EXPECT_TRUE(player.Resolve<Vantrel::AppSeasonToggle>().IsNormalSeason());
}

struct Played {
    int diamonds;
    int brushCount;
    std::vector<LevelProgress> bathroom;
    bool operator==(const Played&) const = default;

    friend void PrintTo(const Played& played, std::ostream* out) {
        *out << played.diamonds << " diamonds, " << played.brushCount << " brushings, stars";
        for (const LevelProgress& level : played.bathroom)
            *out << ' ' << level.stars;
    }
};

Played PlayedOn(Player& player) {
    const auto& progress = player.Resolve<IReactiveGameProgressRepository>().Fetch();
    const auto bathroom = progress.progression.Find("Bathroom");
    return {progress.diamonds.Value(), progress.brushCount.Value(),
            bathroom ? bathroom->levels : std::vector<LevelProgress>{}};
}

TEST(Sync, TwoDevicesThatPlayedApartEachKeepWhatBothWon) {
    const GameProgress synced{.diamonds = 100, .brushCount = 1, .progression = {{"Bathroom", Levels(1, 1)}}};
    const QStringList permitted{"camera=granted", "gallery=granted"};
    TestPlayer phone({.device = permitted});
    const auto account = StartLoggedIn(phone, {.profiles = {ChildWith(synced)}});
    PassStartup(phone);
    phone.Close();

    // The tablet learns the same progress, then plays the second level without a network.
    TestPlayer tablet({.beside = &phone, .device = permitted});
    LogInQuietly(tablet, phone.Backend().MagicLink(account.id));
    PassStartup(tablet);
    ASSERT_EQ(PlayedOn(tablet), (Played{100, 1, {{1}}}));
    tablet.SetDevice("network", "none");
    PlayLevel(tablet, 2);
    const Played onTablet = PlayedOn(tablet);
    tablet.Close();

    // Meanwhile the phone plays the first level again, and its progress reaches the service.
    phone.Open();
    PassStartup(phone);
    PlayLevel(phone, 1);
    phone.Wait(6);
    const Played onPhone = PlayedOn(phone);
    phone.Close();
    ASSERT_GT(onPhone.diamonds, synced.diamonds);
    ASSERT_GT(onTablet.diamonds, synced.diamonds);

    const Played merged{onPhone.diamonds + onTablet.diamonds - synced.diamonds, 3, {{3}, {3}}};
    tablet.Open();
    tablet.SetDevice("network", "wifi");
    tablet.Restart();
    PassStartup(tablet);
    tablet.Wait(6);
    EXPECT_EQ(PlayedOn(tablet), merged);
    tablet.Close();

    phone.Open();
    PassStartup(phone);
    EXPECT_EQ(PlayedOn(phone), merged);
    phone.Restart();
    PassStartup(phone);
    EXPECT_EQ(PlayedOn(phone), merged) << "the merge is counted once";
}

TEST(SceneChanges, ALogoutLeadsToTheOnboardingAtAnyMomentOfTheClouds) {
    for (const double seconds : {0.0, 0.3, 0.58, 0.62, 0.9, 2.0}) {
        TestPlayer player;
        StartLoggedIn(player);
        PassStartup(player);
        player.Resolve<ZorbelNavigationStateMachine>().ForceEvent(ZorbelNavigationEvents::GoToWorldMap);
        if (seconds > 0)
            player.Wait(seconds);
        player.Resolve<Vantrel::IAccountConnectionService>().CurrentAccount().Value()->Logout();
        player.WaitFor("Onboarding");
        player.Wait(2);
        EXPECT_EQ(player.Resolve<engine::Scenes>().Loaded().size(), 1u) << seconds;
    }
}

TEST(SceneChanges, AnAccountThatTheServiceRefusesIsLeftForTheOnboarding) {
    const auto refuseTheAccount = [](Player& player) {
        player.Backend().FailNext(
            {.target = "/v3/accounts/", .status = 401, .body = Service::ErrorBody(401, /*InvalidAccessToken*/ 5)});
        player.Backend().FailNext(
            {.target = "refresh_token/", .status = 401, .body = Service::ErrorBody(401, /*InvalidRefreshToken*/ 24)});
    };
    for (const bool atStartUp : {true, false}) {
        TestPlayer player({.device = {"camera=granted", "gallery=granted"}});
        StartLoggedIn(player);
        if (atStartUp) {
            refuseTheAccount(player);
            player.Restart();
            PassStartup(player);
        } else {
            PassStartup(player);
            player.Wait(1);
            refuseTheAccount(player);
            player.Tap("Play");
            player.WaitUntil("the map", [&] { return player.Scene() != "Home"; });
            player.WaitFor("DailyReward");
            player.Tap("Next");
            player.Tap("Ok");
            player.WaitFor("Onboarding");
        }
        EXPECT_EQ(player.Scene(), "Onboarding") << atStartUp;
        EXPECT_FALSE(player.Resolve<Vantrel::IAccountConnectionService>().CurrentAccount().Value());
        EXPECT_THAT(player.Backend().Requests("GET", "/client_game_progress/"), IsEmpty()) << atStartUp;
    }
}

TEST(SceneChanges, ASceneThatCannotBeMadeTakesTheChildHome) {
    // Without what the scene before hands them, these two cannot be made: one comes behind the clouds, one not.
    for (const auto scene : {ZorbelNavigationScenes::Reward, ZorbelNavigationScenes::DetailedWorldmap}) {
        TestPlayer player;
        StartLoggedIn(player);
        PassStartup(player);
        player.Resolve<ZorbelSceneMachine>().StartAt(scene, {});
        player.WaitFor("Home");
        player.Wait(2);
        EXPECT_TRUE(player.Look().Controls().contains("Play")) << data::EnumName(scene).toStdString();
        EXPECT_EQ(player.Resolve<engine::Scenes>().Loaded().size(), 1u) << "the clouds are gone";
        EXPECT_FALSE(player.TakeFaults().empty()) << "the scene really failed";
    }
}

TEST(SceneChanges, ARefusedCameraOpensAPopupAndChangesNothing) {
    TestPlayer player({.device = {"camera=denied"}});
    StartLoggedIn(player);
    PassStartup(player);
    EXPECT_FALSE(player.Resolve<ZorbelNavigationStateMachine>().ForceEvent(ZorbelNavigationEvents::GoToTutorial));
    player.WaitToSee("CameraPermissionPopup");
    player.Tap("PopupOk");
    EXPECT_EQ(player.Scene(), "Home");
    EXPECT_THAT(player.TakeLog().join('\n').toStdString(), testing::HasSubstr("BC_CloseCameraDeniedPopUp"));
}

} // namespace
} // namespace Zorbel::Testing
