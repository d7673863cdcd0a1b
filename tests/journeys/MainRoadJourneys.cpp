/*
 * Walks a newcomer through sign-up, the first brushing and its rewards, then checks that the
 * earnings outlast a restart and appear on other devices. PlayTheFirstDay does the shared part and
 * returns the earnings, which the sign-up tests compare with those of a second player created
 * beside the first. The remaining tests cover brushing without a connected toothbrush and with the
 * backend stopped.
 */
#include "core/progress/ReactiveGameProgressRepository.h"
#include "support/TestPlayer.h"
#include "support/roads/HowTo.h"
#include "support/roads/MainRoad.h"
#include "support/roads/Onboarding.h"
#include "support/roads/Startup.h"
#include "support/roads/TimedBrushing.h"

// The whole game by taps alone, from an empty data folder.

namespace Zorbel::Testing {
namespace {

struct Earnings {
    int diamonds;
    int stars;
    // Lets a test compare diamonds and stars in one expectation.
    bool operator==(const Earnings&) const = default;
};

Earnings EarningsOf(Player& player) {
    auto& progress = player.Resolve<IReactiveGameProgressRepository>().Fetch();
    const auto bathroom = progress.progression.Find("Bathroom");
    // An island that has not been started has no entry, which counts as no stars.
    return {progress.diamonds.Value(), bathroom ? bathroom->Stars() : 0};
}

/// Fails unless `road` was shown in this order since the log was last taken, whatever came between.
void ExpectScreensShown(Player& player, const QStringList& road) {
    QStringList shown;
    for (const QString& line : player.TakeLog().filter("Logging screen "))
        shown << line.section("Logging screen ", 1).trimmed();
    auto next = shown.cbegin();
    for (const QString& screen : road) {
        // Each search starts from the previous match, which is what keeps the order while letting
        // other screens come between. "Home" appears twice in the first day's road, and the second
        // is only looked for from Reward_BrushingStreak onwards.
        next = std::find(next, shown.cend(), screen);
        ASSERT_NE(next, shown.cend()) << qPrintable(screen) << " is missing from " << qPrintable(shown.join(", "));
    }
}

/// From the how-to to the first reward; after a restart it is all there, and the second level opens.
Earnings PlayTheFirstDay(Player& player) {
    WatchTheHowTo(player);
    PlayLevel(player, 1);
    ExpectScreensShown(player, {"Onboarding_Welcome", "InteractiveTutorial_GoToBathroom", "Home", "DailyReward_Reward",
                                "WorldMap", "DetailedWorldmap_Island", "Brushing_Activity", "Reward_Score",
                                "Reward_Gift", "Reward_BrushingStreak", "Home"});
    const Earnings earned = EarningsOf(player);
    EXPECT_GT(earned.diamonds, 240);
    EXPECT_EQ(earned.stars, 3);
    EXPECT_EQ(player.Backend().Requests("POST", "/brushings/").size(), 1u);

    player.Restart();
    PassStartup(player);
    EXPECT_EQ(EarningsOf(player), earned);
    PlayToTheMap(player);
    OpenIsland(player, "Bathroom");
    // The second level opens only if the first is still known as finished after the restart.
    StartLevel(player, 2);
    EXPECT_EQ(player.Scene(), "Brushing");
    // Closed in mid-brushing, so nothing more is earned and the returned figures still describe
    // the account when another device logs in.
    player.Close();
    return earned;
}

TEST(MainRoad, ANewcomerSignsUpBySmsPlaysAndFindsItAllOnASecondDevice) {
    TestPlayer phone;
    SignUpBySms(phone);
    const Earnings earned = PlayTheFirstDay(phone);

    TestPlayer tablet({.beside = &phone});
    LogInBySms(tablet);
    EXPECT_EQ(EarningsOf(tablet), earned);
}

TEST(MainRoad, ANewcomerSignsUpByEmailPlaysAndFindsItAllOnOtherDevices) {
    const QStringList flavour{"AppFlavour=Zorbel"};
    TestPlayer phone({.preferences = flavour});
    SignUpByEmail(phone);
    const Earnings earned = PlayTheFirstDay(phone);

    // Both functions take the same arguments, so one loop tries each way of logging in, with a
    // fresh tablet every time.
    for (const auto logIn : {LogInByMagicLink, LogInByTemporaryPassword}) {
        TestPlayer tablet({.beside = &phone, .preferences = flavour});
        logIn(tablet, Family().email);
        EXPECT_EQ(EarningsOf(tablet), earned);
    }
}

TEST(MainRoad, ANewcomerWithAnotherToothbrushBrushesByTheTimer) {
    TestPlayer player;
    SignUpBySms(player, {.toothbrush = "None"});
    EXPECT_EQ(player.Scene(), "Home");
    PlayToTheMap(player);
    TapIsland(player, "Bathroom");
    // Without a toothbrush an ordinary island answers with this popup, and the timer island is the
    // way to brush instead.
    player.WaitToSee("NoToothbrushPopup");
    player.Tap("PopupSecondary");
    TapIsland(player, "Timer");
    StartTimedBrushing(player);
}

TEST(MainRoad, WithTheServiceDownAChildStillPlaysAndTheBrushingArrivesLater) {
    TestPlayer player;
    StartAtHome(player);
    player.Backend().Stop();
    // Restarting after the stop makes the game go through its whole startup without the service,
    // not just lose it midway.
    player.Restart();
    PassStartup(player);
    PlayLevel(player, 1);
    EXPECT_EQ(EarningsOf(player).stars, 3);

    player.Backend().Start();
    PlayToTheMap(player);
    player.Wait(6);
    // The brushing from the outage arrives by itself, and only once.
    EXPECT_EQ(player.Backend().Requests("POST", "/brushings/").size(), 1u);
}

} // namespace
} // namespace Zorbel::Testing
