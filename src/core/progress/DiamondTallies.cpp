/*
 * Works out the number of diamonds from counters kept for each install, so that records changed on
 * several installs can be merged counter by counter. `CountChange` books the difference between
 * two records under one install, `MergeTallies` joins two sets of counters, and `SettleDiamonds`
 * derives `diamonds` from the tallies and covers a shortfall. Brushings are counted in a similar
 * way, without refunds or forgiving.
 */
#include "core/progress/DiamondTallies.h"

#include <limits>

namespace Zorbel {
namespace {

/// How many installs past the first counted `key`.
qint64 CountedAgain(const DiamondTallies& tallies, const QString& key, Identifiers DiamondTally::*list) {
    const auto counted = std::ranges::count_if(
        tallies.installs, [&](const auto& install) { return std::ranges::count(install.second.*list, key) > 0; });
    // An item that no install has listed, such as one bought before the tallies began, would give
    // -1 without the bound.
    return std::max<qint64>(counted - 1, 0);
}

/// What the tallies come to before anything is forgiven.
qint64 Unforgiven(const GameProgress& progress, const DiamondTallies& tallies) {
    // Every term is within an int times a count of installs, so that no step can wrap before it is bounded.
    qint64 balance = BoundedTally(tallies.before);
    // A refund is added back here because the counters of spending do not go down.
    for (const auto& [item, price] : tallies.refunded)
        balance = BoundedTally(balance + price);
    for (const auto& [install, tally] : tallies.installs)
        balance = BoundedTally(balance + tally.earned - tally.spent);
    // Two installs that each bought the same item for 30 have spent 60 between them. It was
    // counted once too often, so 30 comes back.
    for (const auto& [item, price] : progress.purchasedItems)
        balance = BoundedTally(balance + price * CountedAgain(tallies, item, &DiamondTally::bought));
    // The reverse for rewards: a mission worth 10 that two installs claimed has earned 20, and 10
    // is taken off.
    for (const auto& [mission, claim] : progress.completedMissions)
        balance = BoundedTally(balance - claim.reward * CountedAgain(tallies, mission, &DiamondTally::claimed));
    return balance;
}

int Saturated(qint64 number) {
    return static_cast<int>(std::clamp<qint64>(number, 0, std::numeric_limits<int>::max()));
}

} // namespace

qint64 BoundedTally(qint64 number) {
    return std::clamp(number, -kLargestTally, kLargestTally);
}

std::optional<qint64> DiamondBalance(const GameProgress& progress) {
    if (!progress.diamondTallies)
        return std::nullopt;
    return BoundedTally(Unforgiven(progress, *progress.diamondTallies) +
                        BoundedTally(progress.diamondTallies->forgiven));
}

DiamondTallies MergeTallies(const DiamondTallies& first, const DiamondTallies& second) {
    DiamondTallies merged = first;
    merged.before = std::max(first.before, second.before);
    merged.forgiven = std::max(first.forgiven, second.forgiven);
    // A refund found in both records is kept once, at the price in `first`.
    for (const auto& entry : second.refunded) {
        if (!merged.refunded.Find(entry.first))
            merged.refunded.push_back(entry);
    }
    for (const auto& [install, tally] : second.installs) {
        const auto mine = std::ranges::find(merged.installs, install, &std::pair<QString, DiamondTally>::first);
        if (mine == merged.installs.end()) {
            merged.installs.emplace_back(install, tally);
            continue;
        }
        // An install's counters grow from one record to the next, so the larger value is the later
        // one: 25 and 40 earned give 40, not 65. Merging the same record again changes nothing.
        mine->second.earned = std::max(mine->second.earned, tally.earned);
        mine->second.spent = std::max(mine->second.spent, tally.spent);
        mine->second.bought = Union(mine->second.bought, tally.bought);
        mine->second.claimed = Union(mine->second.claimed, tally.claimed);
    }
    return merged;
}

qint64 UnforgivenBalance(const GameProgress& progress) {
    return progress.diamondTallies ? Unforgiven(progress, *progress.diamondTallies) : progress.diamonds;
}

void SettleDiamonds(GameProgress& progress) {
    DiamondTallies& tallies = progress.diamondTallies ? *progress.diamondTallies : progress.diamondTallies.emplace();
    // Forgiven as the larger amount that any install saw missing, so that two which forgive at once forgive once.
    tallies.forgiven = std::max(tallies.forgiven, -Unforgiven(progress, tallies));
    // With 20 missing, `forgiven` is 20 and the balance 0; a later gain of 5 then shows as 5. The
    // tallies exist by now, so the balance has a value.
    progress.diamonds = Saturated(*DiamondBalance(progress));
}

void CountChange(GameProgress& changed, const GameProgress& previous, const QString& install) {
    // The count starts from the tallies of `previous`, and those in `changed` are replaced.
    // Without tallies, the diamonds held so far become `before`.
    DiamondTallies tallies = previous.diamondTallies.value_or(DiamondTallies{.before = previous.diamonds});
    auto entry = std::ranges::find(tallies.installs, install, &std::pair<QString, DiamondTally>::first);
    if (entry == tallies.installs.end())
        entry = tallies.installs.emplace(tallies.installs.end(), install, DiamondTally{});
    DiamondTally& tally = entry->second;
    // The net change is booked: going from 100 to 70 adds 30 to `spent` and leaves `earned` as it
    // was.
    const qint64 change = qint64{changed.diamonds} - previous.diamonds;
    tally.earned = Saturated(tally.earned + std::max<qint64>(change, 0));
    tally.spent = Saturated(tally.spent + std::max<qint64>(-change, 0));
    for (const auto& [item, price] : changed.purchasedItems) {
        if (!previous.purchasedItems.Find(item))
            tally.bought = Union(tally.bought, {item});
    }
    for (const auto& [mission, claim] : changed.completedMissions) {
        if (!previous.completedMissions.Find(mission))
            tally.claimed = Union(tally.claimed, {mission});
    }
    changed.diamondTallies = std::move(tallies);

    BrushTallies brushes = previous.brushTallies.value_or(BrushTallies{.before = previous.brushCount});
    auto brushed = std::ranges::find(brushes.installs, install, &std::pair<QString, int>::first);
    if (brushed == brushes.installs.end())
        brushed = brushes.installs.emplace(brushes.installs.end(), install, 0);
    // A count that falls adds nothing: 12 to 13 counts one brushing, 13 to 10 none.
    brushed->second =
        Saturated(qint64{brushed->second} + std::max<qint64>(qint64{changed.brushCount} - previous.brushCount, 0));
    changed.brushTallies = std::move(brushes);
}

BrushTallies MergeTallies(const BrushTallies& first, const BrushTallies& second) {
    BrushTallies merged = first;
    merged.before = std::max(first.before, second.before);
    for (const auto& [install, count] : second.installs) {
        const auto mine = std::ranges::find(merged.installs, install, &std::pair<QString, int>::first);
        if (mine == merged.installs.end())
            merged.installs.emplace_back(install, count);
        else
            mine->second = std::max(mine->second, count);
    }
    return merged;
}

// With `before` at 12 and two installs at 3 and 4, the count is 19.
qint64 BrushingsCounted(const BrushTallies& tallies) {
    qint64 count = BoundedTally(tallies.before);
    for (const auto& [install, brushed] : tallies.installs)
        count = BoundedTally(count + brushed);
    return count;
}

} // namespace Zorbel
