/*
 * Drives the world map through the ways in and out of it: islands that fail to load or may not be
 * downloaded, worlds that unlock, play buttons, tooltips and popups. Progress is changed either by
 * seeding it before the map opens or by calling the progress computer while it is open; the tests
 * for unlocking then leave the map and return, since they expect the change on the next visit. The
 * log is taken and thereby emptied between steps, so a count covers only what came after the last
 * take.
 */
#include "core/assets/AssetLoader.h"
#include "core/assets/GameContent.h"
#include "core/progress/ProgressInstallers.h"
#include "core/progress/ReactiveGameProgress.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "core/scenes/SceneNavigationPresenter.h"
#include "core/sync/SyncService.h"
#include "core/worlds/WorldListLoader.h"
#include "core/worlds/WorldProgressComputer.h"
#include "foundation/preferences/Toggles.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "support/Device.h"
#include "support/TestPlayer.h"
#include "support/roads/Startup.h"
#include "support/roads/WorldMap.h"

#include <QRegularExpression>

namespace Zorbel::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const PlayerOptions kNoDailyReward{.preferences = {"DailyRewardEnabled=0"}};

// A world counts as unlocked once the progress has an entry for it, whether or not any level is
// done.
bool IsUnlocked(Player& player, const QString& world) {
    return player.Resolve<ReactiveGameProgress>().progression.Find(world);
}

// Expects to start on the map and ends there. Leaving and returning builds the scene anew, which
// is when new unlocks are expected to show.
void VisitTheMapAgain(Player& player) {
    player.Tap("Home");
    player.WaitFor("Home");
    PlayToTheMap(player);
}

// A blueprint loader that finds nothing. It is bound in place of the scene's loader to act out
// islands that cannot be loaded.
class NoIslands final : public AssetDownloader, public IAssetLoaderT<engine::BlueprintData> {
public:
    NoIslands(engine::AssetSystem& assets, rx::IScheduler& scheduler)
        : AssetDownloader(assets), scheduler_(scheduler) {}

    // The null comes on the next frame and not during the call, so the scene meets the failure as
    // the result of a load that was under way.
    rx::Observable<const engine::BlueprintData*> LoadAsset(const engine::BlueprintReference&) override {
        return rx::NextFrame(scheduler_).Select([]() -> const engine::BlueprintData* { return nullptr; });
    }

private:
    // Only a reference is kept, so the scheduler must outlive the loader.
    rx::IScheduler& scheduler_;
};

TEST(WorldMap, IslandsThatCannotBeLoadedLeaveNobodyInTheClouds) {
    TestPlayer player(kNoDailyReward);
    StartAtHome(player);
    // The first world is captured by reference and bound by hand, because these scenes are started
    // directly and no island was tapped to choose one. The same bindings serve the map and the
    // island's scene.
    const auto withoutIslands = [&world = player.Resolve<GameContent>().FirstWorld()](di::Container& scene) {
        scene.Bind<NoIslands>().As<IAssetLoaderT<engine::BlueprintData>>();
        scene.BindInstance<const IWorldDescriptor>(world);
    };
    player.Resolve<ZorbelSceneMachine>().StartAt(ZorbelNavigationScenes::WorldMap, withoutIslands);
    // The map is still there after the first wait; it then gives up by itself, goes home and says
    // why.
    player.Wait(4);
    EXPECT_EQ(player.Scene(), "WorldMap");
    player.WaitFor("Home");
    player.WaitToSee("WorldsUnreachablePopup");
    player.Tap("PopupOk");

    // On the island's scene nothing leads away by itself, but the Back button must work without
    // any islands.
    player.JumpTo(ZorbelNavigationScenes::DetailedWorldmap, withoutIslands);
    player.Tap("Back");
    player.WaitFor("WorldMap");
}

TEST(WorldMap, IslandsBarredFromMobileDataAreOfferedItsDownloadAsAtTheStart) {
    TestPlayer player(
        {.preferences = {"DailyRewardEnabled=0", "AskDownloadAssetsEnabled=0"}, .device = {"network=cellular"}});
    StartAtHome(player);
    // The order of the answers matters. Declining first leaves the child at home, where the next
    // Play must offer the download again; accepting then opens the map and switches the toggle on.
    for (const char* answer : {"PopupSecondary", "PopupPrimary"}) {
        player.Tap("Play");
        player.WaitFor("Home", 10);
        player.WaitToSee("DownloadRequiredPopup");
        EXPECT_TRUE(player.Reads("mobile data"));
        player.Tap(answer);
    }
    player.WaitFor("WorldMap");
    player.WaitToSee("Island_Bathroom");
    EXPECT_TRUE(player.Resolve<Vantrel::DownloadOnCellularToggle>().Enabled());
}

TEST(WorldMap, AWorldOpensOnceWhenItsStarsAreReached) {
    TestPlayer player(kNoDailyReward);
    // Six levels of three stars and a seventh of one: 18 + 1 = 19, one short of what Jungle needs.
    WorldProgress nineteenStars = Levels(6, 3);
    nineteenStars.levels.push_back({1});
    StartAtHome(player, {.profiles = {ChildWith({.progression = {{"Bathroom", nineteenStars}}})}});
    PlayToTheMap(player);
    EXPECT_THAT(player.TextOf("Island_Bathroom").toStdString(), HasSubstr("19/45"));
    TapIsland(player, "Jungle");
    player.Wait(2);
    EXPECT_EQ(player.Scene(), "WorldMap");
    EXPECT_FALSE(IsUnlocked(player, "Jungle"));

    // Levels count from 0 here, so 6 is the seventh level. Its second star lifts the total from 19
    // to 20.
    player.Resolve<IWorldProgressComputer>().UpdateLevelStars(player.Resolve<ReactiveGameProgress>(),
                                                              player.Resolve<GameContent>().FirstWorld(), 6, 2);
    VisitTheMapAgain(player);
    // The second visit is there for the count below: the unlocking must be logged on one visit and
    // not repeated on the other.
    VisitTheMapAgain(player);
    EXPECT_EQ(player.TakeLog().filter("UnlockWorld").filter("Jungle").size(), 1);
    EXPECT_FALSE(IsUnlocked(player, "Space"));
    EXPECT_TRUE(player.Look().Controls().contains("Island_Jungle")) << "the map opens on it";
    OpenIsland(player, "Jungle");
    player.Tap("Back");
    player.WaitFor("WorldMap");
}

/// The names of the analytics events of level starts since the last call.
QStringList LevelStartsLogged(Player& player) {
    // The pattern is greedy and removes everything up to and including the prefix, so a line ends
    // up as "GoToBrushing_Bathroom".
    return player.TakeLog()
        .filter("Analytics event")
        .filter("ScreenEngagement_GoToBrushing")
        .replaceInStrings(QRegularExpression(".*ScreenEngagement_"), "");
}

TEST(WorldMap, TheCurrentIslandsPlayButtonStartsItsNextLevel) {
    // Without the camera no brushing starts, and none is logged.
    for (const bool camera : {true, false}) {
        TestPlayer player(
            {.preferences = kNoDailyReward.preferences, .device = {camera ? "camera=granted" : "camera=denied"}});
        StartAtHome(player, {.profiles = {ChildWith({.progression = {{"Bathroom", Levels(4, 3)}}})}});
        PlayToTheMap(player);
        // The result is dropped on purpose: this empties the log, so that the next call sees only
        // the start from the play button.
        LevelStartsLogged(player);
        TapIsland(player, "Bathroom_Play");
        if (camera) {
            player.WaitFor("Brushing");
            // Four levels are done, 0 to 3, so the next is 4, the fifth on screen.
            EXPECT_EQ(player.SceneScope().Resolve<int>(Worlds::InjectionID::Level), 4);
            EXPECT_EQ(player.SceneScope().Resolve<IWorldDescriptor>().Id(), "Bathroom");
            EXPECT_THAT(LevelStartsLogged(player), ElementsAre("GoToBrushing_Bathroom"));
        } else {
            player.WaitToSee("PopupOk");
            EXPECT_TRUE(player.Reads("needs the camera"));
            EXPECT_THAT(LevelStartsLogged(player), testing::IsEmpty());
        }
    }
}

TEST(WorldMap, ThePlayButtonStartsTheLevelThatASyncBroughtWhileTheMapWasOpen) {
    // The lab holds the service and the folder that both devices use. It is declared first and so
    // destroyed last.
    Lab lab;
    const auto account = lab.service.Seed({.profiles = {ChildWith({.progression = {{"Bathroom", Levels(4, 3)}}})}});
    // The folder and the settings file are written while the options are made, so both exist
    // before the player is constructed with them.
    TestPlayer phone([&] {
        const QString folder = lab.folder.filePath("phone");
        std::filesystem::create_directories(folder.toStdString());
        lab.service.WriteSettings(folder.toStdString() + "/settings.json");
        return PlayerOptions{.dataFolder = folder,
                             .serviceUrl = QString::fromStdString(lab.service.Url()),
                             .preferences = kNoDailyReward.preferences,
                             .device = {"camera=granted"}};
    }());
    LogInQuietly(phone, account.magicLink);
    PassStartup(phone);
    PlayToTheMap(phone);
    phone.WaitToSee("Island_Bathroom_Play");

    // Meanwhile the family's tablet plays the fifth and sixth levels, and the phone's next sync brings them.
    Device tablet(lab, GameProgressInstaller);
    tablet.LogIn(account.id);
    const auto syncTablet = [&] { lab.AwaitAll(tablet.Get<ISyncService>().SyncAll()); };
    // This first round brings the seeded four levels to the tablet; the later one sends its new
    // stars to the service. Only then can the phone's own sync find them.
    syncTablet();
    // The stars go into the tablet's progress, although the phone lends its computer and its
    // world. Setting level 5, counted from 0, on a list of four must also fill in level 4, which
    // gives the six levels checked below.
    phone.Resolve<IWorldProgressComputer>().UpdateLevelStars(tablet.Get<IReactiveGameProgressRepository>().Fetch(),
                                                             phone.Resolve<GameContent>().FirstWorld(), 5, 2);
    syncTablet();
    const auto sync = phone.Resolve<ISyncService>().SyncAll().Subscribe();
    phone.WaitUntil("the synchronisation", [&] { return !sync.IsActive(); });
    // Stops the test here if the sync brought nothing, since the tap below would then prove
    // nothing.
    ASSERT_EQ(phone.Resolve<ReactiveGameProgress>().progression.Find("Bathroom")->levels.size(), 6u);

    LevelStartsLogged(phone);
    TapIsland(phone, "Bathroom_Play");
    phone.WaitFor("Brushing");
    // The map was opened with four levels done and has not been left since. Starting level 6 and
    // not 4 shows that the button follows the progress as it is at the tap.
    EXPECT_EQ(phone.SceneScope().Resolve<int>(Worlds::InjectionID::Level), 6);
    EXPECT_THAT(LevelStartsLogged(phone), ElementsAre("GoToBrushing_Bathroom"));
}

TEST(WorldMap, WithoutAToothbrushOnlyTheTimerIslandIsOpen) {
    TestPlayer player(kNoDailyReward);
    StartAtHome(player);
    // The choice is made at home, before the map is entered, so that the map opens for a child
    // without a toothbrush.
    const auto choosing = player.Resolve<Vantrel::IProfileFacade>()
                              .SetToothbrushModel(player.Resolve<Vantrel::IProfile>(), Vantrel::ToothbrushModel::None)
                              .Subscribe();
    PlayToTheMap(player);
    EXPECT_FALSE(IsUnlocked(player, "Bathroom"));

    TapIsland(player, "Bathroom");
    player.WaitToSee("NoToothbrushPopup");
    EXPECT_TRUE(player.Reads("Zorbel toothbrush"));
    // The way on is guarded by a question for an adult; the secondary button leaves it, and the
    // map must then still take taps.
    player.Tap("PopupPrimary");
    player.WaitToSee("AskAnAdultPopup");
    player.Tap("PopupSecondary");

    TapIsland(player, "Timer");
    player.WaitFor("TimedBrushing");
}

TEST(WorldMap, TheLastIslandIsUnveiledOnceAfterTheLastLevel) {
    TestPlayer player(kNoDailyReward);
    StartAtHome(player);
    PlayToTheMap(player);
    EXPECT_FALSE(player.Look().Named("Island_LastWorld", true));
    // The list of worlds comes from the map's own scene, so this has to run while the map is open.
    player.Resolve<IWorldProgressComputer>().UnlockAll(
        player.Resolve<ReactiveGameProgress>(),
        *player.SceneScope().Resolve<IWorldListLoader>().LoadedWorldList().Value());

    VisitTheMapAgain(player);
    player.WaitToSee("LastIslandPopup");
    player.Tap("PopupOk");
    player.WaitToSee("LastIslandExplanationPopup");
    player.Tap("PopupOk");
    player.Tap("Tooltip");

    // A further visit must bring no popup, while the island itself stays and can be opened.
    VisitTheMapAgain(player);
    EXPECT_EQ(player.Look().Popup(), "");
    TapIsland(player, "LastWorld");
    player.WaitFor("BrushingRandomizer");
}

TEST(WorldMap, AClaimableMissionIsCountedAndPointedAtEvenWithoutTheStreak) {
    TestPlayer player(kNoDailyReward);
    // One brushing is enough for one claimable mission, which is the "1" expected on the button.
    StartAtHome(player, {.profiles = {ChildWith({.brushCount = 1})}});
    // Both streak requests are cut off, so the map has to show the mission and its tooltip without
    // knowing the streak.
    player.Backend().FailNext({.target = "/streaks/", .kind = Service::Fault::Kind::CutBeforeStoring, .times = 2});
    player.Tap("Play");
    player.WaitToSee("Tooltip");
    EXPECT_EQ(player.TextOf("MissionsCount"), "1");
    EXPECT_TRUE(player.Sees("UnseenMarker"));
    player.Tap("TooltipSpot");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("Tooltip")) << "a tap on the tooltip hides it and opens nothing";
    player.Tap("Missions");
    player.WaitFor("Missions");
    // A negative count is how the unknown streak is handed on to the next scene.
    EXPECT_LT(player.SceneScope().Resolve<int>("CommonUI.StreakCount"), 0);
}

TEST(WorldMap, EscapeClosesATooltipBeforeItLeavesTheMap) {
    TestPlayer player(kNoDailyReward);
    StartAtHome(player, {.profiles = {ChildWith({.brushCount = 1})}});
    player.Tap("Play");
    player.WaitToSee("Tooltip");
    player.Press(Qt::Key_Escape);
    // The wait gives a wrongly started way home time to show before the scene is checked.
    player.Wait(1);
    EXPECT_FALSE(player.Sees("Tooltip"));
    EXPECT_EQ(player.Scene(), "WorldMap");
    player.Press(Qt::Key_Escape);
    player.WaitFor("Home");
}

TEST(WorldMap, NoTooltipPointsAtAHiddenButton) {
    // Each setting alone hides the Missions button. The seeded brushing would otherwise bring the
    // tooltip, as in the tests above, so its absence is due to the setting.
    for (const QString hiding : {"MissionsEnabled=0", "WorldmapMenuEnabled=0"}) {
        TestPlayer player({.preferences = {"DailyRewardEnabled=0", hiding}});
        StartAtHome(player, {.profiles = {ChildWith({.brushCount = 1})}});
        player.Tap("Play");
        player.WaitFor("WorldMap");
        player.Wait(2);
        EXPECT_FALSE(player.Sees("Missions") || player.Sees("TooltipOverlay")) << hiding.toStdString();
    }
}

} // namespace
} // namespace Zorbel::Testing
