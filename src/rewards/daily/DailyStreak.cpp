/*
 * Turns the time of a connection into a streak, pays the day and hands the result to the daily
 * reward scene. `CountTheDay` runs `ComputeRewardStreak` and the payment inside one `Keep`, so
 * both belong to a single change.
 */
#include "rewards/daily/DailyStreak.h"

#include "core/progress/ReactiveGameProgress.h"
#include "core/scenes/ZorbelNavigation.h"
#include "rewards/daily/DailyRewardValues.h"

namespace Zorbel::Rewards {

DailyStreak DailyRewardComputer::ComputeRewardStreak(ReactiveGameProgress& progress,
                                                     const QDateTime& latestConnection) {
    const QDateTime previous = QDateTime::fromSecsSinceEpoch(progress.lastConnectionTime.Value());
    // A backend clock that steps back would otherwise count the same day again once it has passed midnight anew.
    if (latestConnection.toSecsSinceEpoch() < progress.lastConnectionTime.Value())
        return {0, progress.longestConnectionStreak.Value()};
    // Set even when the day is the same, and only after `previous` was read, since the comparison
    // below needs the old time.
    progress.lastConnectionTime.Set(latestConnection.toSecsSinceEpoch());

    // Compares local calendar dates, not elapsed hours: 23:50 to 00:10 of the next day is 1, 07:00
    // to 21:00 of one day is 0.
    const qint64 daysPassed = previous.date().daysTo(latestConnection.toLocalTime().date());
    if (daysPassed <= 0)
        return {0, progress.longestConnectionStreak.Value()};

    // Only the very next day extends the streak; a gap of 2 or more starts again at 1.
    const int streak = daysPassed == 1 ? progress.connectionStreak.Value() + 1 : 1;
    progress.connectionStreak.Set(streak);
    if (streak > progress.longestConnectionStreak.Value())
        progress.longestConnectionStreak.Set(streak);
    return {streak, progress.longestConnectionStreak.Value()};
}

std::optional<DailyStreak> DailyRewardComputer::CountTheDay(ReactiveGameProgress& progress,
                                                            const QDateTime& latestConnection, bool rewarded) {
    DailyStreak streak;
    const bool kept = progress.Keep([&] {
        streak = ComputeRewardStreak(progress, latestConnection);
        // The check for 0 matters: `ForDay(0)` clamps to day 1 and would pay 20 on a day already
        // counted.
        if (rewarded && streak.streak != 0)
            progress.AddDiamonds(DailyRewardValues::ForDay(streak.streak));
        return true;
    });
    return kept ? std::optional(streak) : std::nullopt;
}

di::Installer DailyRewardPayload(DailyStreak streak, bool firstDailyReward) {
    return [=](di::Container& container) {
        container.BindValue(streak);
        // Bound under an id, as a bare bool would not tell what it stands for; the state graph
        // asks for the same id.
        container.BindValue(firstDailyReward).WithId(Navigation::InjectionID::FirstDailyReward);
    };
}

} // namespace Zorbel::Rewards
