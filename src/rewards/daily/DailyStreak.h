#pragma once

#include "platform/di/Container.h"

class QDateTime;

namespace Zorbel {
class ReactiveGameProgress;
}

namespace Zorbel::Rewards {

/// The calendar days in a row on which a child has come to play.
struct DailyStreak {
    int streak = 0; ///< 0 when no reward is due.
    int highScore = 0;

    bool operator==(const DailyStreak&) const = default;
};

namespace DailyRewardComputer {
/// Records the connection in the progress, and moves the streak on if it falls on a later day than the last one. One
/// earlier than the last recorded leaves the progress as it is.
DailyStreak ComputeRewardStreak(ReactiveGameProgress& progress, const QDateTime& latestConnection);
/// Records the connection as `ComputeRewardStreak` does and, if the day is `rewarded`, pays its diamonds in the same
/// change of the progress: no day is ever stored as counted but unpaid, wherever the app is stopped afterwards. Null
/// where the device could not keep that change, which is then not made: the day is counted at the next try.
std::optional<DailyStreak> CountTheDay(ReactiveGameProgress& progress, const QDateTime& latestConnection,
                                       bool rewarded);
} // namespace DailyRewardComputer

/// The extra bindings of `GoToDailyReward`, for a streak of at least 1.
di::Installer DailyRewardPayload(DailyStreak streak, bool firstDailyReward);

} // namespace Zorbel::Rewards
