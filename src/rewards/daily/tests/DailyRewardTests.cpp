/*
 * Pins down how connection times become streaks and which days the strip shows. The streak tests
 * call `ComputeRewardStreak` directly on a progress held in the test, so no diamonds are paid in
 * them.
 */
#include "core/progress/ReactiveGameProgress.h"
#include "rewards/daily/DailyRewardValues.h"
#include "rewards/daily/DailyStreak.h"

#include <gtest/gtest.h>

namespace Zorbel::Rewards {
namespace {

// The strings carry no offset, so Qt reads them as local time, the zone in which the streak
// compares its dates.
QDateTime Local(const char* time) {
    return QDateTime::fromString(time, Qt::ISODate);
}

// Each case starts with a longest streak of 5. Going from 5 to 6 raises it, while 3 to 4 leaves it
// at 5. A `due` streak of 0 goes with an unchanged stored streak: no reward is due, but the streak
// is not lost.
TEST(DailyStreak, FollowsTheLocalCalendar) {
    const struct {
        const char* previous;
        const char* latest;
        int streakBefore;
        DailyStreak due;
        int streakAfter;
    } cases[]{
        {"2026-03-01T22:00", "2026-03-02T07:00", 3, {4, 5}, 4},
        {"2026-03-01T00:10", "2026-03-02T23:50", 5, {6, 6}, 6},
        {"2026-12-31T20:00", "2027-01-01T08:00", 3, {4, 5}, 4},
        {"2026-03-02T07:00", "2026-03-02T21:00", 3, {0, 5}, 3},
        {"2026-03-03T07:00", "2026-03-02T07:00", 3, {0, 5}, 3},
        {"2026-02-28T23:50", "2026-03-02T00:10", 3, {1, 5}, 1},
        {"2025-03-01T12:00", "2026-03-02T12:00", 3, {1, 5}, 1},
        // A backend clock that steps back across midnight: the day is not counted again once it passes it anew.
        {"2026-03-02T00:01", "2026-03-01T23:59", 3, {0, 5}, 3},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.previous) + " to " + each.latest);
        ReactiveGameProgress progress({.lastConnectionTime = Local(each.previous).toSecsSinceEpoch(),
                                       .connectionStreak = each.streakBefore,
                                       .longestConnectionStreak = 5});
        EXPECT_EQ(DailyRewardComputer::ComputeRewardStreak(progress, Local(each.latest)), each.due);
        EXPECT_EQ(progress.connectionStreak.Value(), each.streakAfter);
        // The stored time moves forward within the same day too, but does not go back, so the
        // later of the two times is expected.
        EXPECT_EQ(progress.lastConnectionTime.Value(),
                  std::max(Local(each.previous), Local(each.latest)).toSecsSinceEpoch());
    }
}

TEST(DailyStreak, StartsWithTheFirstConnection) {
    ReactiveGameProgress progress;
    // With nothing recorded before, the first connection is due day 1, which is also the longest
    // streak so far.
    EXPECT_EQ(DailyRewardComputer::ComputeRewardStreak(progress, Local("2026-03-02T07:00")), (DailyStreak{1, 1}));
}

TEST(StreakStrip, SlidesOnceFourDaysHavePassed) {
    using enum DailyRewardIconState;
    // 3 - 4 falls below 1, so the strip starts at day 1 and today is at index 2.
    const auto early = StreakStrip(3);
    ASSERT_EQ(early.size(), 7u);
    EXPECT_EQ(early[0], (StreakDay{1, 20, Passed}));
    EXPECT_EQ(early[2], (StreakDay{3, 40, Current}));

    // The strip starts at 9 - 4 = 5, so today stays at index 4. Days 9 and 11 lie past the seven
    // entries of the table and both pay its last, 150.
    const auto late = StreakStrip(9);
    EXPECT_EQ(late[0], (StreakDay{5, 80, Passed}));
    EXPECT_EQ(late[4], (StreakDay{9, 150, Current}));
    EXPECT_EQ(late[6], (StreakDay{11, 150, Future}));
}

} // namespace
} // namespace Zorbel::Rewards
