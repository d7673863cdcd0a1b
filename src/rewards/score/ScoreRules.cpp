/*
 * Turns the diamonds of a brushing into stars and pays the result into a child's progress. Making
 * a `ScoreUpdater` sets off the payment: the stars go into the reward, then `RewardPayer` marks
 * the payment as begun, changes the progress in one step, and forgets the pending reward or
 * withdraws the mark.
 */
#include "rewards/score/ScoreRules.h"

#include "core/brushing/PendingReward.h"
#include "core/items/MaskUnlockedComputer.h"
#include "core/progress/ProgressComputer.h"
#include "core/worlds/WorldProgressComputer.h"
#include "platform/engine/storage/Storage.h"
#include "playerdata/profiles/IProfile.h"
#include "ui/errors/StorageFullNotice.h"

namespace Zorbel::Rewards {
namespace {
constexpr int kDiamondsPerStar = 60;
}

// Each star needs strictly more than its threshold. With a first threshold of 60, 121 diamonds
// pass 60 and 120 but not 180, which gives 2; `kStarsPerLevel` caps the rest.
int DiamondsToStarsConverter::GetStars(int diamondsCount) const {
    int stars = 0;
    while (stars < kStarsPerLevel && diamondsCount > world_.FirstStarThreshold() + stars * kDiamondsPerStar)
        ++stars;
    return stars;
}

bool RewardPayer::Pay(ReactiveGameProgress& progress, qint64 profileId, const IWorldDescriptor& world, int level,
                      int collectedDiamonds, int diamondsGift, const IMaskDescriptor* maskGift) const {
    const int stars = DiamondsToStarsConverter(world).GetStars(collectedDiamonds);
    bool paid = false;
    notice_.Keeps(nullptr, FamilyChange::PayTheBrushing, [&] {
        // Without the mark of where it began, the next start could not tell this payment from none, and paid it again.
        const int refusals = storage_.Refusals();
        pending_.StartPaying(profileId, progress);
        // A refused write shows only as a raised count. Throwing here leaves before the progress
        // is touched, so `paid` stays false.
        if (storage_.Refusals() != refusals)
            throw engine::StorageFullError("The device has no room left to mark the payment");
        // Stars, diamonds and mask go in as one change, so that a payment is never kept in part.
        paid = progress.Keep([&] {
            if (world.SaveStarsInProgress())
                worldProgressComputer_.UpdateLevelStars(progress, world, level, stars);
            // A world that saves no stars still pays its diamonds: 45 collected and a gift of 20
            // add 65.
            progressComputer_.AddDiamonds(progress, diamondsGift + collectedDiamonds);
            if (maskGift)
                maskUnlockedComputer_.UnlockMask(progress, *maskGift);
            return true;
        });
    });
    // What the progress kept is what the screens show, even if a write beside it was refused.
    if (paid)
        pending_.Forget(profileId);
    else
        pending_.StopPaying(profileId);
    return paid;
}

ScoreUpdater::ScoreUpdater(BrushingReward& reward, ReactiveGameProgress& progress, const Vantrel::IProfile& profile,
                           const RewardPayer& payer, const IWorldDescriptor& world, LevelIndex level) {
    // Set even if the payment is then not kept. `Pay` works out the same number again from the
    // same diamonds.
    reward.earnedStars = DiamondsToStarsConverter(world).GetStars(reward.collectedDiamonds);
    reward.paid = payer.Pay(progress, profile.ID(), world, *level, reward.collectedDiamonds, reward.diamondsGift,
                            reward.maskGift);
}

TeethScoreController::TeethScoreController(const BrushingReward& reward) {
    for (const auto& [zone, cleanliness] : reward.cleanlinessByZone)
        cleanlinessByZone_.Add(zone, cleanliness);
}

} // namespace Zorbel::Rewards
