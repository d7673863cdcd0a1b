/*
 * Plays the timed brushing from the map or by a direct jump, and checks the clock, the sounds, the
 * single upload to the service and whether the brushing counts. The fixture brings a player to
 * Home before each test. Finishing uploads and counts, quitting after 20 seconds uploads without
 * counting, and leaving earlier does neither of the two that reach the service.
 */
#include "core/progress/ReactiveGameProgress.h"
#include "platform/data/Json.h"
#include "platform/engine/audio/AudioOutput.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "support/TestPlayer.h"
#include "support/roads/Brushing.h"
#include "support/roads/TimedBrushing.h"
#include "support/roads/WorldMap.h"

namespace Zorbel::Testing {
namespace {

class TimedMode : public testing::Test {
protected:
    // The player is a member and so is fully built before this body runs, although it is declared
    // further down.
    TimedMode() { StartAtHome(player); }

    void Enter() { player.JumpTo(ZorbelNavigationScenes::TimedBrushing); }
    int BrushCount() { return player.Resolve<ReactiveGameProgress>().brushCount.Value(); }
    QStringList Heard() {
        // The cast to a reference throws std::bad_cast if the game runs with any other audio
        // output.
        return dynamic_cast<engine::SilentAudioOutput&>(player.Resolve<engine::IAudioOutput>()).Started();
    }
    void ExpectOneUploadOf(int seconds) {
        const auto requests = player.Backend().Requests("POST", "/brushings/");
        // Leaves this helper at once on a wrong count, before requests[0] is read. The calling
        // test goes on.
        ASSERT_EQ(requests.size(), 1u);
        const auto upload = data::Json::parse(requests[0].body);
        EXPECT_EQ(upload["game"], "zbt");
        EXPECT_EQ(upload["goal_duration"], 120);
        EXPECT_NEAR(upload["duration"].get<int>(), seconds, 1);
    }

    TestPlayer player{{.preferences = {"DailyRewardEnabled=0"}}};
};

TEST_F(TimedMode, AChildWithoutAToothbrushBrushesTwoMinutesAndIsCounted) {
    const auto choosing = player.Resolve<Vantrel::IProfileFacade>()
                              .SetToothbrushModel(player.Resolve<Vantrel::IProfile>(), Vantrel::ToothbrushModel::None)
                              .Subscribe();
    PlayToTheMap(player);
    TapIsland(player, "Timer");
    StartTimedBrushing(player);
    player.Wait(1.5);
    // With 1.5 of 120 seconds gone, 118.5 remain, and the display drops the fraction.
    EXPECT_EQ(player.TextOf("RemainingTime"), "1:58");
    EXPECT_TRUE(player.Sees("ZonePointer"));
    EXPECT_FALSE(Heard().filter("monster-ouch").empty()) << "the pretended brush hits";

    // Stops at 59.5 seconds, just short of half time; the next second carries the clock past it
    // and brings the message.
    player.Wait(58);
    EXPECT_FALSE(player.Sees("ZonePointer"));
    EXPECT_FALSE(player.Sees("Message"));
    player.Wait(1);
    EXPECT_EQ(player.TextOf("Message"), "Halfway there!");

    // 59.5 seconds are left at this point, so 61 is just enough.
    player.WaitFor("TimedBrushing/BrushTongue", 61);
    EXPECT_EQ(Heard().filter("timed/halfway").size(), 1);
    EXPECT_TRUE(Heard().filter("monster-swell").empty()) << "no monster is slain";
    player.WaitFor("TimedBrushing/PostBrushing");
    player.WaitFor("TimedBrushing/FullFeatures");
    EXPECT_FALSE(player.Reads("{0}"));
    player.Tap("Next");
    player.WaitFor("Home");

    ExpectOneUploadOf(120);
    EXPECT_EQ(BrushCount(), 1);
    const QStringList log = player.TakeLog();
    for (const char* event : {"_GoToToothpasteApplication", "_GoToBrushing", "_ExitTimedBrushing"})
        EXPECT_EQ(log.filter(event).size(), 1) << event;
}

TEST_F(TimedMode, ThePauseStopsTheClockAndQuittingUploadsWithoutCounting) {
    Enter();
    StartTimedBrushing(player);
    player.Wait(15);
    player.Tap("Pause");
    player.Wait(60);
    player.Tap("Resume");
    player.Wait(5);
    QuitBrushing(player);
    player.WaitFor("Home");
    // 15 seconds before the pause and 5 after it; the 60 in between must not be counted.
    ExpectOneUploadOf(20);
    EXPECT_EQ(BrushCount(), 0);
}

TEST_F(TimedMode, LeavingEarlyUploadsNothing) {
    int left = 0;
    for (const bool fromToothpaste : {false, true}) {
        for (const bool byEscape : {false, true}) {
            Enter();
            player.WaitFor("TimedBrushing/Instructions");
            if (fromToothpaste) {
                player.Tap("Next");
                player.WaitFor("TimedBrushing/ToothpasteApplication");
            }
            if (byEscape) {
                player.Wait(1);
                player.Press(Qt::Key_Escape);
            } else {
                player.Tap("Home");
            }
            player.WaitFor("Home");
            ++left;
        }
    }
    Enter();
    StartTimedBrushing(player);
    player.Wait(5);
    QuitBrushing(player);
    player.WaitFor("Home");
    // Four ways out before brushing, plus the quit after five seconds, make five confirmations.
    EXPECT_EQ(player.TakeLog().filter("_ConfirmGoToHome").size(), left + 1);
    EXPECT_TRUE(player.Backend().Requests("POST", "/brushings/").empty());
}

} // namespace
} // namespace Zorbel::Testing
