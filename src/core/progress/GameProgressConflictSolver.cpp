#include "core/progress/GameProgressConflictSolver.h"

#include "core/progress/DiamondTallies.h"
#include "platform/data/Json.h"
#include "playerdata/progress/AppData.h"

#include <array>
#include <limits>

namespace Zorbel::GameProgressConflictSolver {
namespace {

constexpr std::array kEquipped{&GameProgress::equippedJawId, &GameProgress::equippedMaskId,
                               &GameProgress::equippedBeamId};

/// The keys of `first`, then the others of `second`. `combine` decides where both have one.
template <class T>
Dictionary<T> MergeByKey(Dictionary<T> first, const Dictionary<T>& second, auto combine) {
    for (auto& [key, value] : first) {
        if (const T* other = second.Find(key))
            value = combine(value, *other);
    }
    for (const auto& entry : second) {
        if (!first.Find(entry.first))
            first.push_back(entry);
    }
    return first;
}

/// The entries of `current` that `previous` lacks.
template <class T>
Dictionary<T> Added(const Dictionary<T>& previous, Dictionary<T> current) {
    std::erase_if(current, [&previous](const auto& entry) { return previous.Find(entry.first) != nullptr; });
    return current;
}

/// The entries of `entries` that `other` has too.
template <class T>
Dictionary<T> AlsoIn(const Dictionary<T>& other, Dictionary<T> entries) {
    std::erase_if(entries, [&other](const auto& entry) { return other.Find(entry.first) == nullptr; });
    return entries;
}

qint64 RefundAmount(const Dictionary<int>& previousPurchasedItems, const Dictionary<int>& currentPurchasedItems) {
    qint64 amount = 0;
    for (const auto& [item, price] : Added(previousPurchasedItems, currentPurchasedItems))
        amount += price;
    return amount;
}

/// The rewards of the missions that both sides have claimed since they parted.
qint64 RefundMissionsReward(const GameProgress& lastSynced, const GameProgress& server, const GameProgress& lastSaved) {
    qint64 amount = 0;
    for (const auto& [id, claim] :
         Added(lastSynced.completedMissions, AlsoIn(server.completedMissions, lastSaved.completedMissions)))
        amount += claim.reward;
    return amount;
}

WorldProgress MergeWorldProgress(WorldProgress first, const WorldProgress& second) {
    first.levels.resize(std::max(first.levels.size(), second.levels.size()));
    for (std::size_t level = 0; level < second.levels.size(); ++level)
        first.levels[level].stars = std::max(first.levels[level].stars, second.levels[level].stars);
    return first;
}

CompletedMission LaterClaim(const CompletedMission& first, const CompletedMission& second) {
    return second.timeStamp > first.timeStamp ? second : first;
}

/// Adds this device's purchases to `merged`, the server's, if the diamonds of both sides pay for them. Gives the
/// balance.
/// Adds this device's shop items and purchases to `merged`, the server's.
void UnitePurchases(GameProgress& merged, const GameProgress& saved) {
    merged.shopUnlockedMasks = Union(merged.shopUnlockedMasks, saved.shopUnlockedMasks);
    merged.shopUnlockedJaws = Union(merged.shopUnlockedJaws, saved.shopUnlockedJaws);
    merged.shopUnlockedBeams = Union(merged.shopUnlockedBeams, saved.shopUnlockedBeams);
    merged.purchasedItems =
        MergeByKey(merged.purchasedItems, saved.purchasedItems, [](int price, int) { return price; });
}

/// Adds this device's purchases to `merged`, the server's, if the diamonds of both sides pay for them. Gives the
/// balance.
qint64 MergePurchases(GameProgress& merged, const GameProgress& saved, const GameProgress& synced) {
    const qint64 balance = qint64{saved.diamonds} + merged.diamonds - synced.diamonds;
    if (balance < 0)
        return std::max<qint64>(balance + RefundAmount(synced.purchasedItems, saved.purchasedItems), 0);

    const qint64 paidTwice = RefundAmount(synced.purchasedItems, AlsoIn(merged.purchasedItems, saved.purchasedItems));
    UnitePurchases(merged, saved);
    return balance + paidTwice;
}

int Saturated(qint64 number) {
    return static_cast<int>(
        std::clamp<qint64>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// What both sides still hold of what they had when they last met: as little as either has, and what both have.
/// Neither then counts the diamonds or the brushings that they share twice.
GameProgress CommonPart(const GameProgress& server, const GameProgress& saved) {
    GameProgress common;
    common.diamonds = std::min(server.diamonds, saved.diamonds);
    common.brushCount = std::min(server.brushCount, saved.brushCount);
    common.purchasedItems = AlsoIn(server.purchasedItems, saved.purchasedItems);
    common.completedMissions = AlsoIn(server.completedMissions, saved.completedMissions);
    return common;
}

/// The last copy that both sides had may not be readable, for instance where the disk has spoilt it. To fail on it
/// would stop the merging for good, because only a merge replaces it.
GameProgress ReadAncestor(const Vantrel::AppData& lastSynced, const GameProgress& server, const GameProgress& saved) {
    try {
        return ExternalAppData::FromJson(lastSynced.content).ToGameProgress();
    } catch (const data::JsonError&) {
        return CommonPart(server, saved);
    }
}

} // namespace

GameProgress Merge(const GameProgressAppData& server, const GameProgressAppData& lastSaved,
                   const GameProgress& lastSynced) {
    const GameProgress& theirs = server.progress;
    const GameProgress& ours = lastSaved.progress;
    const GameProgress& newer = server.timestamp > lastSaved.timestamp ? theirs : ours;

    GameProgress merged = theirs;
    // A copy begun anew, where the device could not read its own, has no colour: the child chose one all the same.
    merged.favoriteColor = newer.favoriteColor ? newer.favoriteColor : (&newer == &ours ? theirs : ours).favoriteColor;
    merged.lastConnectionTime = newer.lastConnectionTime;
    merged.connectionStreak = newer.connectionStreak;
    // What only this device chose since the copy that it last took stays chosen.
    for (const auto equipped : kEquipped) {
        if (ours.*equipped != lastSynced.*equipped && theirs.*equipped == lastSynced.*equipped)
            merged.*equipped = ours.*equipped;
    }
    merged.progression = MergeByKey(theirs.progression, ours.progression, MergeWorldProgress);
    merged.unlockedMasks = Union(theirs.unlockedMasks, ours.unlockedMasks);
    merged.picturedMasks = Union(theirs.picturedMasks, ours.picturedMasks);
    if (theirs.brushTallies && ours.brushTallies) {
        // Each install's count holds all its brushings, whatever copy either side last took.
        merged.brushTallies = MergeTallies(*theirs.brushTallies, *ours.brushTallies);
        merged.brushCount = std::max(Saturated(BrushingsCounted(*merged.brushTallies)), 0);
    } else {
        // As for the diamonds below: a side from an earlier version is merged against the ancestor, and what came
        // before the counts is whatever the result holds beyond their sum.
        merged.brushCount = std::max(Saturated(qint64{theirs.brushCount} + ours.brushCount - lastSynced.brushCount), 0);
        const GameProgress* counted = theirs.brushTallies ? &theirs : ours.brushTallies ? &ours : nullptr;
        BrushTallies& tallies = merged.brushTallies.emplace(counted ? *counted->brushTallies : BrushTallies{});
        tallies.before = 0;
        tallies.before = BoundedTally(merged.brushCount - BrushingsCounted(tallies));
    }
    merged.starfishes = MergeByKey(theirs.starfishes, ours.starfishes, std::bit_or<>());
    merged.completedMissions = MergeByKey(theirs.completedMissions, ours.completedMissions, LaterClaim);

    if (theirs.diamondTallies && ours.diamondTallies) {
        // Every install's tally holds all it has done, so that no ancestor is needed, and what both paid for is paid
        // once. Where both sides spent the same diamonds on different items, this side's are taken back and refunded.
        merged.diamondTallies = MergeTallies(*theirs.diamondTallies, *ours.diamondTallies);
        GameProgress united = merged;
        UnitePurchases(united, ours);
        if (UnforgivenBalance(united) >= 0) {
            merged = std::move(united);
        } else {
            for (const auto& [item, price] : Added(theirs.purchasedItems, ours.purchasedItems)) {
                if (!merged.diamondTallies->refunded.Find(item))
                    merged.diamondTallies->refunded.emplace_back(item, price);
            }
            // Nor is a refunded item worn.
            for (const auto equipped : kEquipped) {
                if (merged.*equipped && ours.purchasedItems.Find(*(merged.*equipped)) &&
                    !theirs.purchasedItems.Find(*(merged.*equipped)))
                    merged.*equipped = theirs.*equipped;
            }
        }
        SettleDiamonds(merged);
        return merged;
    }
    // A side without tallies, written by an earlier version, is merged against the ancestor; the result has them,
    // and what came before them is whatever the balance holds beyond their sum.
    const qint64 balance = MergePurchases(merged, ours, lastSynced) - RefundMissionsReward(lastSynced, theirs, ours);
    merged.diamonds = std::max(Saturated(balance), 0);
    const GameProgress* counted = theirs.diamondTallies ? &theirs : ours.diamondTallies ? &ours : nullptr;
    DiamondTallies& tallies = merged.diamondTallies.emplace(counted ? *counted->diamondTallies : DiamondTallies{});
    tallies.before = 0;
    tallies.before = BoundedTally(merged.diamonds - *DiamondBalance(merged));
    return merged;
}

Vantrel::AppData Solve(const Vantrel::AppData& lastServer, const Vantrel::AppData& lastSaved,
                       const Vantrel::AppData& lastSynced, const QDateTime& now) {
    const auto server = ExternalAppData::FromJson(lastServer.content).externalAppData;
    GameProgress progress = ExternalAppData::FromJson(lastSaved.content).ToGameProgress();
    // A backend without a document has lost it or never had it. Merged, that would read as everything having been
    // spent.
    if (server) {
        progress = Merge({lastServer.timestamp, *server}, {lastSaved.timestamp, progress},
                         ReadAncestor(lastSynced, *server, progress));
    }
    return {.content = ExternalAppData{progress}.ToJson(), .version = 0, .timestamp = now.toUTC()};
}

} // namespace Zorbel::GameProgressConflictSolver
