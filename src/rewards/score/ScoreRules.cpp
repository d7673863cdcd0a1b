#include "rewards/score/ScoreRules.h"

#include "core/brushing/PendingReward.h"
#include "core/items/MaskUnlockedComputer.h"
#include "core/progress/ProgressComputer.h"
#include "core/worlds/WorldProgressComputer.h"
#include "playerdata/profiles/IProfile.h"

namespace Zorbel::Rewards {
namespace {
constexpr int kDiamondsPerStar = 60;
}

int DiamondsToStarsConverter::GetStars(int diamondsCount) const {
    int stars = 0;
    while (stars < kStarsPerLevel && diamondsCount > world_.FirstStarThreshold() + stars * kDiamondsPerStar)
        ++stars;
    return stars;
}

bool RewardPayer::Pay(ReactiveGameProgress& progress, qint64 profileId, const IWorldDescriptor& world, int level,
                      int collectedDiamonds, int diamondsGift, const IMaskDescriptor* maskGift) const {
    const int stars = DiamondsToStarsConverter(world).GetStars(collectedDiamonds);
    pending_.StartPaying(profileId, progress);
    const bool kept = progress.Keep([&] {
        if (world.SaveStarsInProgress())
            worldProgressComputer_.UpdateLevelStars(progress, world, level, stars);
        progressComputer_.AddDiamonds(progress, diamondsGift + collectedDiamonds);
        if (maskGift)
            maskUnlockedComputer_.UnlockMask(progress, *maskGift);
        return true;
    });
    if (kept)
        pending_.Forget(profileId);
    return kept;
}

ScoreUpdater::ScoreUpdater(BrushingReward& reward, ReactiveGameProgress& progress, const Vantrel::IProfile& profile,
                           const RewardPayer& payer, const IWorldDescriptor& world, LevelIndex level) {
    reward.earnedStars = DiamondsToStarsConverter(world).GetStars(reward.collectedDiamonds);
    reward.paid = payer.Pay(progress, profile.ID(), world, *level, reward.collectedDiamonds, reward.diamondsGift,
                            reward.maskGift);
}

TeethScoreController::TeethScoreController(const BrushingReward& reward) {
    for (const auto& [zone, cleanliness] : reward.cleanlinessByZone)
        cleanlinessByZone_.Add(zone, cleanliness);
}

} // namespace Zorbel::Rewards
