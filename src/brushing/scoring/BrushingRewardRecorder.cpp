/*
 * Fills a brushing's reward while the brushing runs, and settles at its end whether the gift is a
 * mask or diamonds. The constructor does the work through two subscriptions: one copies the
 * diamond count into the reward, the other adds the monsters and the gift and then stores the
 * reward as pending. The flag `ended_` links them, so that a count arriving after the end is
 * stored as well.
 */
#include "brushing/scoring/BrushingRewardRecorder.h"

#include "brushing/scoring/Diamonds.h"
#include "core/brushing/BrushingReward.h"
#include "core/brushing/PendingReward.h"
#include "core/items/MaskGiftComputer.h"
#include "core/items/MaskUnlockedComputer.h"
#include "core/timing/GameplaySequence.h"
#include "core/worlds/IntRange.h"
#include "playerdata/profiles/IProfile.h"

namespace Zorbel::Brushing {

BrushingGiftType GiftController::GetGift(int level) const {
    // The level is tested first, so SelectMaskGift is not asked about a level that gives no mask.
    const bool givesNewMask = world_.BrushingGiftType(level) == BrushingGiftType::Mask &&
                              !masks_.IsUnlocked(progress_, MaskGiftComputer::SelectMaskGift(world_, level));
    return givesNewMask ? BrushingGiftType::Mask : BrushingGiftType::Diamonds;
}

BrushingRewardRecorder::BrushingRewardRecorder(BrushingReward& reward, const IWorldDescriptor& world, LevelIndex level,
                                               const IGameplaySequenceRunner& runner,
                                               const IDiamondsEarnedController& diamonds,
                                               const ISlainMonstersController& monsters, const GiftController& gifts,
                                               engine::Random& random, PendingRewards& pending,
                                               const Vantrel::IProfile& profile) {
    // Kept when the brushing's record is stored, so that a kill before the reward scene loses neither.
    const auto keep = [&, level = *level, profileId = profile.ID()] { pending.Keep(profileId, reward, world, level); };
    diamonds.DiamondCountUpdated().Subscribe(life_, [this, &reward, keep](int count) {
        reward.collectedDiamonds = count;
        if (ended_)
            keep();
    });
    // The lambda outlives the constructor: `level` is a by-value parameter and must be copied,
    // while the objects behind the references must live as long as `life_`.
    runner.EndNotification().Subscribe(life_, [&, keep, level = *level] {
        reward.slainMonsters = monsters.NumberOfSlainMonsters();
        // GetGift looks at the gift controller's own world. It must be the same as `world`, or the
        // mask picked here may not be the one it checked.
        if (gifts.GetGift(level) == BrushingGiftType::Mask)
            reward.maskGift = &MaskGiftComputer::SelectMaskGift(world, level);
        else
            reward.diamondsGift = world.DiamondsGift().RandomValue(random);
        ended_ = true;
        keep();
    });
}

} // namespace Zorbel::Brushing
