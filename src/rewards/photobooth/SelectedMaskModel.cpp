/*
 * Turns carousel indices into a published world and mask. A selection runs from world to mask: the
 * world goes out first and then its mask at index 0, so that listeners can lay out the masks
 * before one of them is chosen. The first selection takes the same way, and then raises the flag
 * on which `ShownMasks` waits.
 */
#include "rewards/photobooth/SelectedMaskModel.h"

#include <algorithm>

namespace Zorbel::Rewards {

void SelectedMaskModel::SetAvailableWorldDescriptors(WorldList worlds) {
    availableWorlds_ = std::move(worlds);
    const auto [world, mask] = FirstPlace();
    SelectWorld(world);
    SelectMask(mask);
    // Raised last, so that the mask at index 0, which `SelectWorld` passes through, does not count
    // as shown when another one was asked for.
    firstMaskSelected_.Set(true);
}

std::pair<int, int> SelectedMaskModel::FirstPlace() const {
    for (int index = 0; index < std::ssize(availableWorlds_); ++index) {
        const IWorldDescriptor& world = *availableWorlds_[index];
        if (firstSelection_.seasonWorldId) {
            if (world.Id() == firstSelection_.seasonWorldId)
                return {index, 0};
            continue;
        }
        const MaskList masks = world.MaskDescriptors();
        // An unset `lastOfferedMask` equals no identifier, so the search ends at {0, 0}. A mask in
        // third place in the second world gives {1, 2}.
        const auto offered = std::ranges::find(masks, firstSelection_.lastOfferedMask, &IMaskDescriptor::Identifier);
        if (offered != masks.end())
            return {index, static_cast<int>(offered - masks.begin())};
    }
    return {0, 0};
}

void SelectedMaskModel::SelectWorld(int index) {
    if (index < 0 || index >= std::ssize(availableWorlds_))
        return;
    worldIndex_ = index;
    world_.SetAndForceNotify(availableWorlds_[index]);
    SelectMask(0);
}

void SelectedMaskModel::SelectMask(int index) {
    const MaskList masks = world_.HasValue() ? world_.Value()->MaskDescriptors() : MaskList();
    if (index < 0 || index >= std::ssize(masks))
        return;
    maskIndex_ = index;
    mask_.SetAndForceNotify(masks[index]);
}

rx::Observable<const IMaskDescriptor*> SelectedMaskModel::ShownMasks() const {
    return firstMaskSelected_.First([](bool selected) { return selected; }).SelectMany(mask_.AsObservable());
}

} // namespace Zorbel::Rewards
