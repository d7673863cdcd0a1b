#include "rewards/score/ScoreRules.h"

#include "core/items/MaskUnlockedComputer.h"
#include "core/progress/ProgressComputer.h"
#include "core/worlds/WorldProgressComputer.h"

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

ScoreUpdater::ScoreUpdater(BrushingReward& reward, const DiamondsToStarsConverter& converter,
                           ReactiveGameProgress& progress, const IProgressComputer& progressComputer,
                           const IWorldProgressComputer& worldProgressComputer,
                           const IMaskUnlockedComputer& maskUnlockedComputer, const IWorldDescriptor& world,
                           LevelIndex level) {
    reward.earnedStars = converter.GetStars(reward.collectedDiamonds);
    if (world.SaveStarsInProgress())
        worldProgressComputer.UpdateLevelStars(progress, world, *level, reward.earnedStars);
    progressComputer.AddDiamonds(progress, reward.diamondsGift + reward.collectedDiamonds);
    if (reward.maskGift)
        maskUnlockedComputer.UnlockMask(progress, *reward.maskGift);
}

TeethScoreController::TeethScoreController(const BrushingReward& reward) {
    for (const auto& [zone, cleanliness] : reward.cleanlinessByZone)
        cleanlinessByZone_.Add(zone, cleanliness);
}

} // namespace Zorbel::Rewards
