/*
 * Follows a child on a world's island: choosing levels, masks and gear, collecting starfishes, and
 * going back. Most tests seed a GameProgress, reach the Bathroom through home and map, and then
 * compare the text on screen with the scene's own bindings and the log. Levels are numbered from 1
 * on the buttons but from 0 in the scene that they start. The daily reward is switched off
 * throughout, so that Play on the home scene leads straight to the map.
 */
#include "core/progress/ReactiveGameProgress.h"
#include "core/worlds/IWorldDescriptor.h"
#include "platform/engine/audio/AudioOutput.h"
#include "support/TestPlayer.h"
#include "support/roads/Brushing.h"
#include "support/roads/Startup.h"
#include "support/roads/WorldMap.h"
#include "worldmap/island/DetailedWorldmap.h"

namespace Zorbel::Testing {
namespace {

using testing::SizeIs;

const PlayerOptions kNoDailyReward{.preferences = {"DailyRewardEnabled=0"}};

// Expects the player to be at home, since the road to the map begins there.
void GoToTheBathroom(Player& player) {
    PlayToTheMap(player);
    OpenIsland(player, "Bathroom");
}

void StartInTheBathroom(Player& player, const GameProgress& progress) {
    StartAtHome(player, {.profiles = {ChildWith(progress)}});
    GoToTheBathroom(player);
}

/// In the brushing scene.
QString MaskWorn(Player& player) {
    // A child without a mask has no descriptor bound in the scene, so the lookup must be one that
    // may find nothing.
    const auto* mask = player.SceneScope().TryResolve<IMaskDescriptor>();
    return mask ? mask->Identifier() : "none";
}

TEST(Island, ACompletedLevelOpensTheNextAndCanBeReplayed) {
    // One level is done with two stars, so the island shows 2 of 45, which is 15 levels of three
    // stars. Level 2 is the new one and level 1 a replay; level 3 has no control yet. Each case
    // needs a fresh player, because starting a level leaves the island.
    for (const auto& [level, logged] : {std::pair(2, "Bathroom_2_NEW"), std::pair(1, "Bathroom_1_REP")}) {
        TestPlayer player(kNoDailyReward);
        StartInTheBathroom(player, {.progression = {{"Bathroom", Levels(1, 2)}}});
        EXPECT_EQ(player.TextOf("IslandStars"), "2/45");
        EXPECT_FALSE(player.Look().Controls().contains("Level_3"));

        StartLevel(player, level);
        EXPECT_EQ(player.Scene(), "Brushing");
        // The button's number less one: tapping level 2 binds 1.
        EXPECT_EQ(player.SceneScope().Resolve<int>(Worlds::InjectionID::Level), level - 1);
        EXPECT_THAT(player.TakeLog().filter(logged), SizeIs(1));
    }
}

TEST(Island, ACompletedWorldHasOnlyReplaysAndBackLeadsHome) {
    TestPlayer player(kNoDailyReward);
    // All fifteen levels have three stars, so no new level is left to offer.
    StartInTheBathroom(player, {.progression = {{"Bathroom", Levels(15, 3)}}});
    player.Wait(1);
    EXPECT_EQ(player.TextOf("Level_15"), "15");

    // After a trip to the background and back the log must hold the island's screen twice.
    player.SetDevice("background", "on");
    player.SetDevice("background", "off");
    EXPECT_THAT(player.TakeLog().filter("DetailedWorldmap_Bathroom"), SizeIs(2));

    // The event goes to the state machine itself instead of through a button, and here the road
    // ends at Home.
    player.SceneScope().Resolve<WorldMap::DetailedWorldmapStateMachine>().HandleEvent(
        WorldMap::DetailedWorldmapEvents::Back);
    player.WaitFor("Home");
}

TEST(Island, EscapeGoesBackStepByStepButNotFromBehindAPopup) {
    TestPlayer player(kNoDailyReward);
    // The pause before the key gives the popup or screen opened by the previous step time to
    // settle.
    const auto escape = [&] {
        player.Wait(1);
        player.Press(Qt::Key_Escape);
    };
    StartInTheBathroom(player, {});
    player.Tap("Starfishes");
    escape();
    player.Wait(1);
    EXPECT_FALSE(player.Sees("PopupOk")) << "Escape closes a popup as its button does";
    EXPECT_TRUE(player.Sees("SelectYourGear")) << "and goes no further back";

    player.Tap("SelectYourGear");
    player.WaitFor("DetailedWorldmap/SelectYourGear");
    escape();
    player.WaitFor("DetailedWorldmap/DetailedIslands");
    escape();
    // A second press while the clouds still hide the map: the map's own back button must not take it.
    player.Wait(1.1);
    player.Press(Qt::Key_Escape);
    player.WaitFor("WorldMap");
    player.Wait(2);
    // Asks the navigation itself and not only the screen, after a further wait, so that a late
    // reaction to the second press would be noticed. Only the next, deliberate Escape may lead
    // home.
    EXPECT_EQ(player.Resolve<ZorbelNavigationStateMachine>().CurrentState().Value(), ZorbelNavigationScenes::WorldMap);
    escape();
    player.WaitFor("Home");
}

TEST(Island, TheToothpasteLeadsBackToTheIslandOfTheLevel) {
    TestPlayer player(kNoDailyReward);
    StartInTheBathroom(player, {.progression = {{"Bathroom", Levels(1, 2)}}});
    StartLevel(player, 2);
    player.WaitFor("Brushing/ToothpasteApplication");
    player.Tap("Back");
    player.WaitFor("DetailedWorldmap/DetailedIslands");
    // The island must get its world back from the brushing scene, along with its stars; starting
    // level 2 again then shows that the level is bound afresh as 1.
    EXPECT_EQ(player.SceneScope().Resolve<IWorldDescriptor>().Id(), "Bathroom");
    EXPECT_EQ(player.TextOf("IslandStars"), "2/45");

    StartLevel(player, 2);
    player.WaitFor("Brushing/ToothpasteApplication");
    EXPECT_EQ(player.SceneScope().Resolve<int>(Worlds::InjectionID::Level), 1);
}

TEST(Island, TheIslandsTuneGoesOnIntoItsBrushing) {
    TestPlayer player(kNoDailyReward);
    // Casting to a reference throws if another audio output is bound, so the test cannot go on
    // with one that keeps no record.
    const auto& audio = dynamic_cast<engine::SilentAudioOutput&>(player.Resolve<engine::IAudioOutput>());
    // Started() is a record of starts and Playing() is what sounds now. A count that stays at 1
    // from the island into the brushing means that the tune was carried over and not started
    // again.
    const auto timesStarted = [&](const QString& tune) { return audio.Started().filter(tune).size(); };
    StartInTheBathroom(player, {});
    player.Wait(1);
    EXPECT_EQ(timesStarted("bathroom/tune"), 1);
    StartLevel(player, 1);
    StartBrushing(player);
    player.Wait(5);
    EXPECT_EQ(timesStarted("bathroom/tune"), 1);
    QuitBrushing(player);
    player.WaitFor("Home");
    player.Wait(1);
    // Quitting must end the island's tune and leave exactly one menu tune, not two on top of each
    // other.
    EXPECT_TRUE(audio.Playing().filter("bathroom/tune").isEmpty());
    EXPECT_EQ(audio.Playing().filter("menu").size(), 1);
}

TEST(Island, FiveStarfishesPayOnce) {
    TestPlayer player({.preferences = kNoDailyReward.preferences, .windowSize = {432, 768}});
    const auto account = StartAtHome(player, {.profiles = {ChildWith({.diamonds = 5})}});
    GoToTheBathroom(player);
    const auto diamonds = [&] { return player.Resolve<ReactiveGameProgress>().diamonds.Value(); };
    player.Tap("Starfishes");
    player.Tap("PopupOk");

    // Starfish 1 is tapped twice but counts once, so five taps give 4/5 and the diamonds stay at
    // 5.
    for (const int starfish : {1, 1, 2, 3, 4})
        TapStarfish(player, starfish);
    EXPECT_EQ(player.TextOf("Starfishes"), "4/5");
    EXPECT_EQ(diamonds(), 5);
    TapStarfish(player, 5);
    player.WaitToSee("StarfishReward");
    // The fifth starfish pays 150 on top of the 5 seeded diamonds, hence the 155 expected below.
    EXPECT_TRUE(player.Reads("+ 150"));
    EXPECT_THAT(player.TakeLog().filter("ClickOnStarfish_Bathroom_First"), SizeIs(2));

    player.Restart();
    PassStartup(player);
    GoToTheBathroom(player);
    // The same starfish again after a restart: the count must have been kept at 5/5, and no second
    // reward may come.
    TapStarfish(player, 5);
    player.Wait(2);
    EXPECT_EQ(player.TextOf("Starfishes"), "5/5");
    EXPECT_FALSE(player.Sees("StarfishReward"));
    EXPECT_EQ(diamonds(), 155);

    // The phone is closed before the tablet logs in to the same account, so what the tablet finds
    // can only have come from the service.
    player.Close();
    TestPlayer tablet({.beside = &player});
    LogInQuietly(tablet, player.Backend().MagicLink(account.id));
    const GameProgress stored = tablet.Resolve<ReactiveGameProgress>().ToGameProgress();
    EXPECT_EQ(stored.diamonds, 155);
    // The five starfishes make one entry, not five.
    EXPECT_EQ(stored.starfishes.size(), 1u);
}

TEST(Island, WithoutTheGearScreenAMaskIsPickedFromTheWorldsOwn) {
    for (const auto& [entry, worn] :
         {std::pair("Mask_Bathroom_Diver", "Bathroom_Diver"), std::pair("Mask_None", "none")}) {
        TestPlayer player({.preferences = {"DailyRewardEnabled=0", "SelectYourGearEnabled=0"}});
        // Two masks are unlocked and one of them is marked as unseen, which is what shows the
        // marker. Opening and closing the menu is enough to clear it, without picking a mask.
        // Bathroom_Foam is not unlocked and so must not be listed.
        StartInTheBathroom(player, {.unlockedMasks = {"Bathroom_Duck", "Bathroom_Diver"},
                                    .unseenMasks = {{"Bathroom_Diver", {true, true}}}});
        EXPECT_FALSE(player.Sees("SelectYourGear"));
        EXPECT_TRUE(player.Sees("UnseenMarker"));

        player.Tap("MaskButton");
        player.Wait(1);
        EXPECT_FALSE(player.Look().Controls().contains("Mask_Bathroom_Foam"));
        player.Tap("CloseMaskMenu");
        EXPECT_FALSE(player.Sees("MaskMenu") || player.Sees("UnseenMarker"));

        player.Tap("MaskButton");
        player.Tap(entry);
        StartLevel(player, 1);
        EXPECT_EQ(MaskWorn(player), worn);
    }
}

TEST(Island, GearIsEquippedAsItIsTappedAndWornFromEitherScreen) {
    for (const bool fromTheIsland : {true, false}) {
        TestPlayer player(kNoDailyReward);
        // The child starts with the Duck, so wearing the Diver later proves that the tap alone
        // equipped it. Three levels are done, so Play on the gear screen offers the fourth.
        StartInTheBathroom(player, {.equippedMaskId = "Bathroom_Duck",
                                    .unlockedMasks = {"Bathroom_Duck", "Bathroom_Diver"},
                                    .progression = {{"Bathroom", Levels(3, 1)}}});
        player.Tap("SelectYourGear");
        for (const char* control : {"Item_Bathroom_Diver", "JawTab", "BeamTab"})
            player.Tap(control);
        EXPECT_EQ(player.TextOf("Play"), "Bubble Bath 4");

        // Leaves the gear screen by either road; both must start level 4 with the same mask,
        // though only one goes back over the island.
        if (fromTheIsland) {
            player.Tap("Back");
            player.WaitFor("DetailedWorldmap/DetailedIslands");
            StartLevel(player, 4);
        } else {
            player.Tap("Play");
            player.WaitFor("Brushing");
        }
        EXPECT_EQ(MaskWorn(player), "Bathroom_Diver");
        EXPECT_THAT(player.TakeLog().filter("Bathroom_4_NEW"), SizeIs(1));
    }
}

} // namespace
} // namespace Zorbel::Testing
