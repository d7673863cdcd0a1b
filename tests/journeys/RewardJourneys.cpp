/*
 * Follows a finished brushing through payment, score, chest, gift and streak, and the daily reward
 * beside it, checking that each amount is paid once even across restarts. Most tests skip the
 * brushing and jump to the reward scene with a ready payload; the last two play a real level. The
 * child of the fixture starts with 350 diamonds, and the expected sums build on that. A
 * parameterized test makes the storage refuse writes at chosen moments and counts the payments
 * afterwards.
 */
#include "core/assets/GameContent.h"
#include "core/brushing/BrushingPayloads.h"
#include "core/brushing/BrushingReward.h"
#include "core/brushing/PendingReward.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "platform/engine/stage/Stage.h"
#include "platform/engine/storage/Storage.h"
#include "playerdata/brushings/IBrushingFacade.h"
#include "rewards/daily/DailyStreak.h"
#include "support/TestPlayer.h"
#include "support/roads/Brushing.h"
#include "support/roads/Rewards.h"
#include "support/roads/Startup.h"
#include "support/roads/WorldMap.h"

#include <QQuickWindow>

namespace Zorbel::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A child who has 350 diamonds.
class RewardJourney : public testing::Test {
protected:
    // The start amount behind the sums below: 350 and 150 earned make 500, 350 and the first daily
    // 20 make 370.
    RewardJourney() { StartLoggedIn(player, {.profiles = {ChildWith({.diamonds = 350})}}); }

    const GameContent& Content() { return player.Resolve<GameContent>(); }
    ReactiveGameProgress& Progress() { return player.Resolve<IReactiveGameProgressRepository>().Fetch(); }
    std::string Log() { return player.TakeLog().join('\n').toStdString(); }

    // Stands in for the end of a brushing. It only jumps to the scene with a copy of the reward,
    // so whatever the brushing scene does before that, such as keeping the reward, a test must do
    // itself.
    void FinishBrushing(const BrushingReward& reward, const IWorldDescriptor& world) {
        player.JumpTo(ZorbelNavigationScenes::Reward,
                      RewardPayload(std::make_shared<BrushingReward>(reward), world, Content().DefaultJaw(), 1));
    }

    // The id is the time in seconds, so two brushings need different seconds to count as two. The
    // result of sending is dropped on purpose; the tests look at what the screens show.
    void StoreBrushing(const QDateTime& time) {
        const Vantrel::ProcessedBrushing brushing{.id = time.toSecsSinceEpoch(), .duration = 120, .timestamp = time};
        (void)player.Resolve<Vantrel::IBrushingFacade>().SendBrushing(brushing, player.Resolve<Vantrel::IProfile>(),
                                                                      AsFlag(Vantrel::VantrelGames::Zorbel));
    }

    TestPlayer player;
};

TEST_F(RewardJourney, ABrushingIsPaidOnceAndShownScreenByScreen) {
    using enum Vantrel::MouthZone16;
    FinishBrushing({.collectedDiamonds = 120,
                    .slainMonsters = 16,
                    .diamondsGift = 30,
                    .cleanlinessByZone = {{UpIncExt, Cleanliness::Dirty}, {LoMolLeExt, Cleanliness::Medium}}},
                   Content().FirstWorld());
    player.WaitFor("Reward/Score");
    // 350 and 120 collected and 30 from the gift make 500, although the gift has not been opened
    // yet.
    EXPECT_EQ(Progress().diamonds.Value(), 500) << "paid before anything is shown";
    player.WaitUntil("every monster is counted", [&] { return player.Reads("×16"); });

    player.WaitFor("Reward/Reward");
    // The chest starts from the amount before the brushing and counts up to 350 + 120 = 470. The
    // gift's 30 is left out, since its box comes later.
    EXPECT_EQ(player.TextOf("BaseDiamonds"), "350");
    EXPECT_EQ(player.TextOf("EarnedDiamonds"), "+120");
    player.WaitUntil("the diamonds are in the chest", [&] { return player.TextOf("BaseDiamonds") == "470"; });

    player.Tap("Gift2");
    player.Wait(2);
    EXPECT_TRUE(player.Reads("+30"));
    EXPECT_THAT(player.Look().Controls(), testing::IsEmpty()) << "only one box can be opened";

    player.WaitFor("Reward/BrushingStreak");
    // The entries must follow each other in this order. The mask is null because the reward
    // carries none.
    EXPECT_THAT(Log(), HasSubstr("BC_GoToBrushingStreak_Bathroom_1\n - Diamonds_Collected : 120(Integral)\n"
                                 " - Stars_Earned : 2(Integral)\n - Diamond_Gift : 30(Integral)\n"
                                 " - Mask_Gift : null(String)"));
    player.Tap("Next");
    player.Tap("Home");
    player.WaitFor("Home");

    // A new start must neither pay the reward again nor lose the result of the level.
    player.Restart();
    EXPECT_EQ(Progress().diamonds.Value(), 500);
    EXPECT_EQ(Progress().progression.At("Bathroom"), (WorldProgress{{{0}, {2}}}));
}

TEST_F(RewardJourney, AMaskIsUnwrappedAndWithoutInternetTheStreakIsSkipped) {
    const IMaskDescriptor* mask = Content().FirstWorld().MaskDescriptors().front();
    // Cut before the reward opens, since the streak screen is left out when there is no network,
    // and the road leads from the gift to the smile.
    player.SetDevice("network", "none");
    FinishBrushing({.collectedDiamonds = 240, .maskGift = mask}, Content().FirstWorld());
    player.WaitFor("Reward/Reward");
    player.Tap("SkipDiamonds");
    // This test opens the first box, the one above the third: the gift is what the reward carries,
    // not what the box holds.
    player.Tap("Gift0");
    EXPECT_FALSE(player.WaitToSee("MaskGift").property("source").toUrl().isEmpty());
    EXPECT_TRUE(Progress().unlockedMasks.Contains(mask->Identifier()));

    player.WaitFor("Reward/ShareYourSmile");
    EXPECT_THAT(Log(), Not(HasSubstr("Reward_BrushingStreak")));
    // Denied just before the photo booth, so the tap ends in the popup and the child can still go
    // Home from the same screen.
    player.SetDevice("camera", "denied");
    player.Tap("Photobooth");
    player.WaitToSee("CameraPermissionPopup");
    player.Tap("PopupOk");
    player.Tap("Home");
    player.WaitFor("Home");
}

TEST_F(RewardJourney, TheLastIslandPaysButRecordsNoLevel) {
    // 350 and the gift of 20 make 370: slain monsters pay nothing by themselves.
    FinishBrushing({.slainMonsters = 2, .diamondsGift = 20}, Content().LastWorld());
    WatchRewards(player);
    EXPECT_EQ(Progress().diamonds.Value(), 370);
    EXPECT_FALSE(Progress().progression.ContainsKey("LastWorld"));
}

TEST_F(RewardJourney, TheStreakMarksOnlyTodaysBrushingsAndShowsADashWhenItsRequestFails) {
    // The brushings lie half an hour to either side of the device's midnight. The one at 0:30
    // lights the morning; the one at 23:30 the day before would light the evening if it were
    // counted for today.
    const QDateTime midnight = player.Clock().Now().date().startOfDay();
    StoreBrushing(midnight.addSecs(-30 * 60));
    StoreBrushing(midnight.addSecs(30 * 60));
    // Repeated a hundred times, so that further attempts fail as well and the dash is not replaced
    // by a number.
    player.Backend().FailNext({.target = "/streaks/", .times = 100});
    FinishBrushing({.collectedDiamonds = 5}, Content().FirstWorld());
    player.Tap("SkipDiamonds");
    player.Tap("Gift1");
    player.WaitFor("Reward/BrushingStreak");
    player.Wait(2);
    EXPECT_EQ(player.TextOf("CurrentStreak"), "-");
    EXPECT_TRUE(player.Sees("MorningDone"));
    EXPECT_FALSE(player.Sees("EveningDone"));
}

TEST_F(RewardJourney, TheFirstDailyRewardIsPaidWithTheDayItCountsAndThenExplained) {
    PassStartup(player);
    player.Tap("Play");
    player.WaitFor("DailyReward/Instructions");
    EXPECT_EQ(Progress().connectionStreak.Value(), 1);
    // 350 and 20 for the first day, already paid while the instructions are still on the screen;
    // collecting afterwards adds nothing.
    EXPECT_EQ(Progress().diamonds.Value(), 370);
    CollectDailyReward(player);
    EXPECT_EQ(Progress().diamonds.Value(), 370) << "paid once";
}

TEST_F(RewardJourney, ALongStreakPaysTheLastValueEvenIfTheAppIsLeftOnThatScreen) {
    PassStartup(player);
    // Sets up a child who came yesterday for the eighth day in a row, so today is the ninth. That
    // day pays 150, which brings 350 to 500.
    Progress().ChangeTogether([&] {
        Progress().lastConnectionTime.Set(player.Clock().Now().addDays(-1).toSecsSinceEpoch());
        Progress().connectionStreak.Set(8);
        // Above the ninth day, so the high score in the log must stay at 12.
        Progress().longestConnectionStreak.Set(12);
    });
    player.Tap("Play");
    player.WaitFor("DailyReward/DailyReward");
    player.WaitUntil("the diamonds are in the purse", [&] { return player.TextOf("DiamondHUD") == "500"; });
    EXPECT_TRUE(player.TextOf("CurrentDay").contains("9"));
    EXPECT_THAT(Log(), HasSubstr("Streak : 9(Integral)\n - HighScore : 12(Integral)\n - Diamonds : 150(Integral)"));
    // The app goes away without anyone leaving the reward screen, and the payment must be on the
    // disk by then.
    player.Restart();
    EXPECT_EQ(Progress().diamonds.Value(), 500);
}

/// Where the disk begins to refuse writes: at the payment, once the brushing's end has kept the reward and the payment
/// its mark, or at the brushing's end, so that the reward is kept nowhere but in the run. It has room again either at
/// once, or only once the family has freed some, after the mark could have been taken back.
struct Refusal {
    // Chosen, the refusals start before the reward is first kept; otherwise they start two writes
    // later, at the payment.
    bool fromTheBrushingsEnd = false;
    // Chosen, the disk stays full until the test frees it, after the child has left the rewards;
    // otherwise there is room again before that.
    bool untilFreed = false;
};

class UnkeptPayment : public RewardJourney, public testing::WithParamInterface<Refusal> {};

// Whatever the moment of the refusal, the sum ends at 350 + 130 + 20 = 500: the start amount, the
// brushing and the first daily reward. What differs is when the 130 arrives.
TEST_P(UnkeptPayment, IsPaidOnceThoughTheChildPlayedOnMeanwhile) {
    PassStartup(player);
    const BrushingReward reward{.collectedDiamonds = 130};
    const qint64 child = player.Resolve<Vantrel::IProfile>().ID();
    auto& storage = player.Resolve<engine::Storage>();
    const auto [fromTheBrushingsEnd, untilFreed] = GetParam();
    // Set before the reward is kept, so that very write is the first to be refused.
    if (fromTheBrushingsEnd)
        storage.RefuseFrom(1);
    // Called by hand because the jump to the reward scene passes over the brushing's end.
    player.Resolve<PendingRewards>().Keep(child, reward, Content().FirstWorld(), 1);
    // Counted from here: the first write, the payment's mark, goes through and the second, the
    // payment itself, is refused. One variant refuses every write from then on, the other that
    // single one.
    if (!fromTheBrushingsEnd)
        untilFreed ? storage.RefuseFrom(2) : storage.RefuseOnly(2);
    FinishBrushing(reward, Content().FirstWorld());
    player.WaitToSee("StorageFullPopup");
    // Freed while the popup is still up, so the next write after it is taken.
    if (fromTheBrushingsEnd && !untilFreed)
        storage.Free();
    player.Tap("PopupOk");
    player.WaitFor("Reward/ShareYourSmile", 60);
    // Once the disk has room, the run pays what it owes at the first write that the disk takes, whichever that is.
    if (!fromTheBrushingsEnd || untilFreed)
        EXPECT_EQ(Progress().diamonds.Value(), 350);
    // In the two variants that wait for the family, room comes back here, when the rewards have
    // been shown and the refused payment is long past.
    storage.Free();
    player.Tap("Home");
    player.WaitFor("Home");
    player.Tap("Play");
    // The daily reward adds 20 and writes the progress. With the reward held by the run this gives
    // 350 + 130 + 20 = 500; with it kept on the device only 370, as the 130 waits for the next
    // start.
    CollectDailyReward(player);
    // A reward that is kept on the device is the next start's to pay; one that is not is paid by the run.
    player.WaitUntil("the run has paid what it owes",
                     [&] { return Progress().diamonds.Value() == (fromTheBrushingsEnd ? 500 : 370); });
    // Leaves time for a second payment to show itself before the sum is read again.
    player.Wait(1);
    EXPECT_EQ(Progress().diamonds.Value(), fromTheBrushingsEnd ? 500 : 370) << "paid twice";

    // The reward kept on the device is paid now, 370 + 130 = 500. It must be recognised as unpaid
    // although the progress has changed since its mark was made.
    player.Restart();
    EXPECT_EQ(Progress().diamonds.Value(), 500) << "the day counted since is taken for the payment";
    // One more start shows that the kept reward was cleared once paid.
    player.Restart();
    EXPECT_EQ(Progress().diamonds.Value(), 500);
}

INSTANTIATE_TEST_SUITE_P(RoomAgain, UnkeptPayment,
                         testing::Values(Refusal{}, Refusal{.untilFreed = true}, Refusal{.fromTheBrushingsEnd = true},
                                         Refusal{.fromTheBrushingsEnd = true, .untilFreed = true}),
                         [](const testing::TestParamInfo<Refusal>& refusal) {
                             // Names each variant in the test output: both flags unset give
                             // AtOnce, both set give FromTheBrushingsEndOnceFreed. The names have
                             // to differ from each other.
                             return std::string(refusal.param.fromTheBrushingsEnd ? "FromTheBrushingsEnd" : "") +
                                    (refusal.param.untilFreed ? "OnceFreed" : "AtOnce");
                         });

// Goes the whole way without the fixture, so the brushing, its reward and the mission's progress
// come from real play.
TEST(Rewards, AFirstBrushingLightsTheFlameAndCompletesTheFirstMission) {
    TestPlayer player;
    StartAtHome(player);
    player.Resolve<Vantrel::IProfile>().BrushModel().Set(Vantrel::ToothbrushModel::Zorbel_MTB_Yellow);
    PlayToTheMap(player);
    EXPECT_EQ(player.TextOf("DiamondHUD"), "20") << "the first daily reward";
    OpenIsland(player, "Bathroom");
    StartLevel(player, 1);
    BrushToTheEnd(player);

    player.WaitFor("Reward/Gift", 60);
    player.Tap("Gift0");
    player.WaitFor("Reward/BrushingStreak");
    // The streak comes from the service, so its text is polled instead of read once.
    player.WaitUntil("the streak has come", [&] { return player.TextOf("CurrentStreak") == "1"; });
    player.WaitToSee("MorningDone");
    player.Tap("Next");
    player.Tap("Home");

    player.Tap("Play");
    player.Tap("TooltipSpot");
    player.Tap("Missions");
    player.WaitFor("Missions/Missions");
    // Two tooltips lie over the missions, one after the other, and each takes a tap before the
    // claim button can be pressed.
    player.Tap("Tooltip");
    player.Tap("Tooltip");
    player.Tap("Claim_BrushOneTime");
    player.WaitToSee("Mission_BrushTwoTimes");
}

TEST(Rewards, TheRewardDrawsWithWhatTheBrushingCompiledAndTheRendererLetsGoBehindTheCloudsAfterIt) {
    TestPlayer player;
    StartAtHome(player);
    auto& stage = player.Resolve<engine::Stage>();
    int starts = 0;
    // Qt emits this signal whenever the window's scene graph is set up, so a higher count means
    // that the renderer was let go and built again.
    QObject::connect(&stage.Window(), &QQuickWindow::sceneGraphInitialized, [&] { ++starts; });
    PlayToTheMap(player);
    OpenIsland(player, "Bathroom");
    StartLevel(player, 1);
    // A capture needs a drawn frame, so the count read after it includes any set-up which that
    // frame called for.
    stage.Capture();
    const int brushing = starts;

    BrushToTheEnd(player);
    player.WaitFor("Reward/Score", 60);
    stage.Capture();
    EXPECT_EQ(starts, brushing) << "the reward, which replaces the brushing at once, compiles nothing again";
    PassRewards(player);
    stage.Capture();
    // Exactly one more: the renderer is rebuilt once on the way Home, and not at every screen of
    // the rewards.
    EXPECT_EQ(starts, brushing + 1) << "the clouds to Home let go of what the brushing grew";
}

} // namespace
} // namespace Zorbel::Testing
