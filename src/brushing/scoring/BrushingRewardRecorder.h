#pragma once

#include "core/brushing/BrushingPayloads.h"
#include "platform/rx/Lifetime.h"

namespace engine {
class Random;
}

namespace Vantrel {
class IProfile;
}

namespace Zorbel {
class IGameplaySequenceRunner;
class IMaskUnlockedComputer;
class PendingRewards;
class ReactiveGameProgress;
} // namespace Zorbel

namespace Zorbel::Brushing {

class IDiamondsEarnedController;
class ISlainMonstersController;

/// A level gives its mask only to a child who does not own it yet, and otherwise diamonds.
class GiftController {
public:
    GiftController(const IWorldDescriptor& world, const ReactiveGameProgress& progress,
                   const IMaskUnlockedComputer& masks)
        : world_(world), progress_(progress), masks_(masks) {}

    BrushingGiftType GetGift(int level) const;

private:
    const IWorldDescriptor& world_;
    const ReactiveGameProgress& progress_;
    const IMaskUnlockedComputer& masks_;
};

/// Writes the diamonds into the reward as they come, and the monsters and the gift at the sequence's end. From then
/// on the reward is kept as the profile's pending one, until the reward scene pays it.
class BrushingRewardRecorder {
public:
    BrushingRewardRecorder(BrushingReward& reward, const IWorldDescriptor& world, LevelIndex level,
                           const IGameplaySequenceRunner& runner, const IDiamondsEarnedController& diamonds,
                           const ISlainMonstersController& monsters, const GiftController& gifts,
                           engine::Random& random, PendingRewards& pending, const Vantrel::IProfile& profile);

private:
    bool ended_ = false;
    rx::Lifetime life_;
};

} // namespace Zorbel::Brushing
