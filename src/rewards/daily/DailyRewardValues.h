#pragma once

#include "platform/data/Enum.h"

#include <algorithm>
#include <array>

namespace Zorbel::Rewards {

/// The diamonds that each day of a streak pays.
struct DailyRewardValues {
    static constexpr std::array kGiftValue{20, 30, 40, 60, 80, 100, 150};

    /// Days count from 1. Every day past the table pays as its last.
    static int ForDay(int day) { return kGiftValue[std::clamp<int>(day, 1, kGiftValue.size()) - 1]; }
};

DATA_ENUM(DailyRewardIconState, Passed, Current, Future);

/// One day on the strip of the daily reward.
struct StreakDay {
    int day;
    int value;
    DailyRewardIconState state;

    bool operator==(const StreakDay&) const = default;
};

/// A week from the first day of the streak, or from four days ago once the streak is longer.
std::vector<StreakDay> StreakStrip(int streak);

} // namespace Zorbel::Rewards
