#pragma once

#include "brushing/jaw/Cleanliness.h"
#include "core/brushing/BrushingPayloads.h"

namespace Vantrel {
class IProfile;
}

namespace engine {
class Storage;
}

namespace Zorbel {
class IMaskUnlockedComputer;
class IProgressComputer;
class IWorldProgressComputer;
class PendingRewards;
class ReactiveGameProgress;
class StorageFullNotice;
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

/// Pays a finished brushing into a child's progress: the level's stars, the diamonds and the gift, as one change that
/// the family is told of when it is not kept. The profile's pending reward is forgotten as soon as the payment is kept,
/// so that it is paid only once; one that the device could not keep leaves the progress as it was and the reward
/// pending, for the next start to pay, or for this run once the disk takes writes again if its record was refused too.
class RewardPayer {
public:
    RewardPayer(const IProgressComputer& progressComputer, const IWorldProgressComputer& worldProgressComputer,
                const IMaskUnlockedComputer& maskUnlockedComputer, PendingRewards& pending, engine::Storage& storage,
                StorageFullNotice& notice)
        : progressComputer_(progressComputer), worldProgressComputer_(worldProgressComputer),
          maskUnlockedComputer_(maskUnlockedComputer), pending_(pending), storage_(storage), notice_(notice) {}

    /// Whether the payment was kept.
    bool Pay(ReactiveGameProgress& progress, qint64 profileId, const IWorldDescriptor& world, int level,
             int collectedDiamonds, int diamondsGift, const IMaskDescriptor* maskGift) const;

private:
    const IProgressComputer& progressComputer_;
    const IWorldProgressComputer& worldProgressComputer_;
    const IMaskUnlockedComputer& maskUnlockedComputer_;
    PendingRewards& pending_;
    engine::Storage& storage_;
    StorageFullNotice& notice_;
};

/// Making one pays the brushing into the current child's progress, and writes the stars into the reward.
class ScoreUpdater {
public:
    ScoreUpdater(BrushingReward& reward, ReactiveGameProgress& progress, const Vantrel::IProfile& profile,
                 const RewardPayer& payer, const IWorldDescriptor& world, LevelIndex level);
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
