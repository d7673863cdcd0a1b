/*
 * Plays the missions and medals screens the way a child does, from claiming a mission to the
 * diamonds it pays and the medal it leaves. The fixture seeds one child's progress at login, jumps
 * to the scene with a setup payload, and lets the test tap named controls. One test comes by way
 * of the map instead, because it needs the streak request to be still open. Results are read from
 * the drawn texts, the stored progress and the backend's account data.
 */
#include "core/assets/GameContent.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "rewards/missions/MissionMap.h"
#include "rewards/missions/MissionsPayload.h"
#include "support/TestPlayer.h"
#include "support/roads/Startup.h"
#include "support/roads/WorldMap.h"

namespace Zorbel::Testing {
namespace {

using testing::HasSubstr;

class MissionJourney : public testing::Test {
protected:
    // The progress goes into the seeded profile, so it has to be given at login, before the scene
    // opens; changing the argument later has no effect on the child.
    void Start(const GameProgress& progress, Rewards::MissionsSetup setup = {}) {
        account = StartLoggedIn(player, {.profiles = {ChildWith(progress)}});
        OpenMissions(std::move(setup));
    }
    void OpenMissions(Rewards::MissionsSetup setup = {}) {
        // Replaces whatever worlds the caller put in the setup, so the list and its total are
        // built from the first world alone.
        setup.worlds = {&player.Resolve<GameContent>().FirstWorld()};
        player.JumpTo(ZorbelNavigationScenes::Missions, Rewards::MissionsPayload(setup));
        player.WaitFor("Missions/Missions");
    }
    // Reads the stored amount and not the text of the HUD, so the check does not depend on what
    // the screen draws.
    int Diamonds() { return player.Resolve<IReactiveGameProgressRepository>().Fetch().diamonds.Value(); }

    TestPlayer player;
    // Kept for its id, with which a test reads the backend's copy of the account.
    Service::SeededAccount account;
};

TEST_F(MissionJourney, TooltipsLeadFromTheFirstClaimToItsMedal) {
    Start({.brushCount = 1}, {.showTooltips = true});
    // A tap on a tooltip hides it and nothing more: the child then presses what it pointed at.
    player.Tap("Tooltip");
    player.Wait(1);
    // Still nothing claimed and nothing paid: the tap on the tooltip did not fall through to the
    // claim button.
    EXPECT_EQ(player.TextOf("MissionsProgress"), "0/34");
    EXPECT_EQ(Diamonds(), 0);
    player.Tap("Tooltip");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("Medal_BrushOneTime")) << "the tooltip over the tab does not switch to the medals";
    // With one brushing done the first mission is complete. Claiming it puts the next mission of
    // the chain in its place, which is what the wait looks for.
    player.Tap("Claim_BrushOneTime");
    player.WaitToSee("Mission_BrushTwoTimes");
    EXPECT_EQ(player.TextOf("MissionsProgress"), "1/34");
    player.Tap("MedalsTab");
    player.WaitToSee("Glow_BrushOneTime");
    player.Tap("Tooltip");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("MedalPopup"));
    player.Tap("Medal_BrushOneTime");
    player.WaitToSee("MedalPopup");
    EXPECT_TRUE(player.TextOf("MedalDate").contains(QString::number(player.Clock().Now().date().year())));
    player.Tap("PopupOk");
    EXPECT_EQ(player.TextOf("DiamondHUD"), "50");
    // The claim reaches the service some time after the tap, so the account data is polled until
    // the mission's name appears in it.
    player.WaitUntil("the service has the claim", [&] {
        return QString::fromStdString(player.Backend().AccountData(account.id)).contains("BrushOneTime");
    });
    player.Tap("Back");
    player.WaitFor("WorldMap");

    // The restart drops what the run held in memory, so the medal found below comes from kept
    // progress.
    player.Restart();
    OpenMissions();
    player.Tap("MedalsTab");
    player.WaitFor("Missions/Medals");
    EXPECT_TRUE(player.Look().Controls().contains("Medal_BrushOneTime"));
    EXPECT_FALSE(player.Look().Controls().contains("Medal_BrushTwoTimes"));
    EXPECT_FALSE(player.Sees("Glow_BrushOneTime")) << "a medal is new only once";
}

TEST_F(MissionJourney, ADoubleTapPaysOnceAndAnEndedChainLeavesTheList) {
    // Nine brushings complete the missions for one, two and seven at once, and the fifteen levels
    // complete the Bathroom mission.
    Start({.brushCount = 9, .progression = {{"Bathroom", Levels(15, 0)}}});
    player.Tap("Claim_BrushOneTime");
    // Presses the point where the button was drawn, right after the first tap. A second payment
    // would make the amount 100 instead of 50.
    player.TapAt(Sight::CentreOf(player.WaitToSee("Claim_BrushOneTime")));
    EXPECT_EQ(Diamonds(), 50);

    player.Tap("Claim_BrushTwoTimes");
    // The row's height on the screen is remembered, so that the mission which follows can be shown
    // to have moved up into it.
    const qreal firstRow = player.WaitToSee("Mission_BrushSevenTimes").y();
    // The count stops at the goal: nine brushings read as 7/7, not 9/7.
    EXPECT_EQ(player.TextOf("Progress_BrushSevenTimes"), "7/7");
    player.Tap("Claim_BrushSevenTimes");
    player.Wait(3);
    EXPECT_FALSE(player.Sees("Mission_BrushSevenTimes"));
    EXPECT_EQ(player.WaitToSee("Mission_CompleteBathroom").y(), firstRow);
    EXPECT_EQ(player.TextOf("Progress_CompleteBathroom"), "1/1");
    // The first claim paid 50, so the other two brought 225 together.
    EXPECT_EQ(player.TextOf("DiamondHUD"), "275");
}

TEST_F(MissionJourney, AStreakMissionAsksForTheInternetWhileTheStreakIsUnknown) {
    // A count of -1 stands for a streak that is not known. The claim button is there all the same,
    // and the tap on it leads to the popup instead of a payment.
    Start({}, {.streakCount = -1});
    player.Tap("MissionsTab");
    player.Tap("Claim_ReachThreeDays");
    player.WaitToSee("NoInternetPopup");
    player.Tap("PopupOk");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_THAT(player.TakeLog().join('\n').toStdString(), testing::Not(HasSubstr("BC_GoToMissionsScreen")));
}

TEST_F(MissionJourney, AStreakThatHasNotComeYetIsNoReasonToAskForTheInternet) {
    StartAtHome(player);
    // The fault is set before the road to the map, so the streak request hangs instead of failing.
    // A streak still on its way shows as 0/3 without a claim button, unlike the unknown one in the
    // test above.
    player.Backend().FailNext({.target = "rewards/streaks", .kind = Service::Fault::Kind::Stall});
    PlayToTheMap(player);
    player.Tap("Missions");
    player.WaitFor("Missions/Missions");
    player.Tap("MissionsTab");
    EXPECT_EQ(player.TextOf("Progress_ReachThreeDays"), "0/3");
    EXPECT_FALSE(player.Look().Controls().contains("Claim_ReachThreeDays")) << "nothing to claim, nor to explain";
}

TEST_F(MissionJourney, WithEveryMissionClaimedTheMedalsScrollToTheLastNewOne) {
    GameProgress progress;
    // Walks the same mission map that the game loads, so a mission added to it is claimed here too
    // and the list still ends empty.
    for (const auto& [name, mission] : Rewards::LoadMissionMap())
        progress.completedMissions.emplace_back(mission.NameId(), CompletedMission{1, player.Clock().UtcNow()});
    Start(progress);
    player.Wait(1);
    EXPECT_TRUE(player.Sees("AllDone"));
    player.Tap("MedalsTab");
    // The test does no scrolling of its own, so the page has to bring this medal into view.
    player.WaitToSee("Medal_TakeFivePictures");
    player.Wait(3);
}

TEST_F(MissionJourney, TheStreakCounterOpensItsPopupAndAReachedStreakCanBeClaimed) {
    // A streak of 4 passes the goal of 3, so that mission can be claimed, and the next one then
    // shows 4 of 7.
    Start({}, {.streakCount = 4, .longestStreak = 11});
    player.Tap("Streak");
    // The space after the digit keeps a longer number that begins with it, such as 45, from
    // matching.
    EXPECT_TRUE(player.TextOf("CurrentStreak").contains("4 "));
    EXPECT_TRUE(player.TextOf("LongestStreak").contains("11 "));
    player.Tap("PopupOk");
    player.Tap("Claim_ReachThreeDays");
    EXPECT_EQ(player.TextOf("Progress_ReachSevenDays"), "4/7");
}

} // namespace
} // namespace Zorbel::Testing
