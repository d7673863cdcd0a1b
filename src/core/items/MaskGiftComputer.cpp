/*
 * Pairs mask levels with masks by counting, in both directions. No link is stored, so reordering a
 * world's masks or changing its gift types shifts which level gives which mask.
 */
#include "core/items/MaskGiftComputer.h"

#include <stdexcept>

namespace Zorbel::MaskGiftComputer {

bool CanEarnMask(const IWorldDescriptor& world, int level) {
    return world.BrushingGiftType(level) == BrushingGiftType::Mask;
}

bool CanEarnMask(const WorldList& worlds, ProgressionPosition position) {
    return CanEarnMask(*worlds.at(position.worldIndex), position.levelIndex);
}

const IMaskDescriptor& SelectMaskGift(const IWorldDescriptor& world, int level) {
    int maskLevels = 0;
    // The level itself counts too. With gifts Diamonds, Mask, Diamonds, Mask, level 3 counts 2 and
    // gives the mask at index 1, while level 2 counts 1 and gives index 0.
    for (int earlier = 0; earlier <= level; ++earlier)
        maskLevels += CanEarnMask(world, earlier);
    // With no mask level so far the index is -1, which turns into a huge unsigned number that `at`
    // rejects.
    return *world.MaskDescriptors().at(maskLevels - 1);
}

const IMaskDescriptor& SelectMaskGift(const WorldList& worlds, ProgressionPosition position) {
    return SelectMaskGift(*worlds.at(position.worldIndex), position.levelIndex);
}

std::optional<int> GetMaskLevelIndex(const IWorldDescriptor& world, const IMaskDescriptor& mask) {
    const MaskList masks = world.MaskDescriptors();
    auto gift = masks.begin();
    for (int level = 0; level < world.LevelCount() && gift != masks.end(); ++level) {
        // `gift` moves on at mask levels only, thanks to the short circuit. Masks are compared by
        // address, so a copy of a descriptor is not found.
        if (CanEarnMask(world, level) && *gift++ == &mask)
            return level;
    }
    return std::nullopt;
}

ProgressionPosition GetMaskProgressionPosition(const WorldList& worlds, const IMaskDescriptor& mask) {
    for (int index = 0; index < std::ssize(worlds); ++index) {
        if (const auto level = GetMaskLevelIndex(*worlds[index], mask))
            return {index, *level};
    }
    throw std::invalid_argument("The provided mask (" + mask.Identifier().toStdString() +
                                ") does not belong to any provided world.");
}

} // namespace Zorbel::MaskGiftComputer
