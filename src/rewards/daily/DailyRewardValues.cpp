/*
 * Lays out the seven days shown around today, each with its pay and its state.
 */
#include "rewards/daily/DailyRewardValues.h"

namespace Zorbel::Rewards {
namespace {
constexpr int kDaysShown = 7;
constexpr int kMostPassedDaysShown = 4;
} // namespace

std::vector<StreakDay> StreakStrip(int streak) {
    using enum DailyRewardIconState;
    // A streak of 3 gives max(1, -1) = 1, so days 1 to 7; a streak of 9 gives days 5 to 11.
    const int first = std::max(1, streak - kMostPassedDaysShown);
    std::vector<StreakDay> strip;
    for (int day = first; day < first + kDaysShown; ++day)
        strip.push_back({day, DailyRewardValues::ForDay(day),
                         day < streak    ? Passed
                         : day == streak ? Current
                                         : Future});
    return strip;
}

} // namespace Zorbel::Rewards
