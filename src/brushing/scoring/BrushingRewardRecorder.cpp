#include "brushing/scoring/BrushingRewardRecorder.h"

#include "brushing/scoring/Diamonds.h"
#include "core/brushing/BrushingReward.h"
#include "core/items/MaskGiftComputer.h"
#include "core/items/MaskUnlockedComputer.h"
#include "core/timing/GameplaySequence.h"
#include "core/worlds/IntRange.h"

namespace Zorbel::Brushing {

BrushingGiftType GiftController::GetGift(int level) const {
    const bool givesNewMask = world_.BrushingGiftType(level) == BrushingGiftType::Mask &&
                              !masks_.IsUnlocked(progress_, MaskGiftComputer::SelectMaskGift(world_, level));
    return givesNewMask ? BrushingGiftType::Mask : BrushingGiftType::Diamonds;
}

BrushingRewardRecorder::BrushingRewardRecorder(BrushingReward& reward, const IWorldDescriptor& world, LevelIndex level,
                                               const IGameplaySequenceRunner& runner,
                                               const IDiamondsEarnedController& diamonds,
                                               const ISlainMonstersController& monsters, const GiftController& gifts,
                                               engine::Random& random) {
    diamonds.DiamondCountUpdated().Subscribe(life_, [&reward](int count) { reward.collectedDiamonds = count; });
    runner.EndNotification().Subscribe(life_, [&, level = *level] {
        reward.slainMonsters = monsters.NumberOfSlainMonsters();
        if (gifts.GetGift(level) == BrushingGiftType::Mask)
            reward.maskGift = &MaskGiftComputer::SelectMaskGift(world, level);
        else
            reward.diamondsGift = world.DiamondsGift().RandomValue(random);
    });
}

} // namespace Zorbel::Brushing
