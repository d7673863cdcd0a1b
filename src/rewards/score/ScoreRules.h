#pragma once

#include "brushing/jaw/Cleanliness.h"
#include "core/brushing/BrushingPayloads.h"

namespace Zorbel {
class IMaskUnlockedComputer;
class IProgressComputer;
class IWorldProgressComputer;
class ReactiveGameProgress;
} // namespace Zorbel

namespace Zorbel::Rewards {

/// A star for exceeding the world's threshold, and another for each further step of diamonds.
class DiamondsToStarsConverter {
public:
    explicit DiamondsToStarsConverter(const IWorldDescriptor& world) : world_(world) {}

    int GetStars(int diamondsCount) const;

private:
    const IWorldDescriptor& world_;
};

/// Making one applies the brushing: it writes the stars into the reward, and stars, diamonds and gift into the
/// progress.
class ScoreUpdater {
public:
    ScoreUpdater(BrushingReward& reward, const DiamondsToStarsConverter& converter, ReactiveGameProgress& progress,
                 const IProgressComputer& progressComputer, const IWorldProgressComputer& worldProgressComputer,
                 const IMaskUnlockedComputer& maskUnlockedComputer, const IWorldDescriptor& world, LevelIndex level);
};

/// Paints a jaw as the brushing left it.
class TeethScoreController final : public Brushing::ITeethCleanlinessController {
public:
    explicit TeethScoreController(const BrushingReward& reward);

    const rx::ReactiveDictionary<Vantrel::MouthZone16, Cleanliness>& CleanlinessByZoneDictionary() const override {
        return cleanlinessByZone_;
    }

private:
    rx::ReactiveDictionary<Vantrel::MouthZone16, Cleanliness> cleanlinessByZone_;
};

} // namespace Zorbel::Rewards
