#pragma once

#include "core/worlds/IWorldDescriptor.h"
#include "core/worlds/ProgressionPosition.h"

/// Which level gives which mask: a world's n-th mask level gives its n-th mask.
namespace Zorbel::MaskGiftComputer {

bool CanEarnMask(const IWorldDescriptor& world, int level);
bool CanEarnMask(const WorldList& worlds, ProgressionPosition position);

/// The mask of this level, or of the nearest mask level before it. Throws `std::out_of_range` if there is none.
const IMaskDescriptor& SelectMaskGift(const IWorldDescriptor& world, int level);
const IMaskDescriptor& SelectMaskGift(const WorldList& worlds, ProgressionPosition position);

/// Absent if no level of the world gives the mask.
std::optional<int> GetMaskLevelIndex(const IWorldDescriptor& world, const IMaskDescriptor& mask);
/// Throws `std::invalid_argument` if no level gives the mask.
ProgressionPosition GetMaskProgressionPosition(const WorldList& worlds, const IMaskDescriptor& mask);

} // namespace Zorbel::MaskGiftComputer
