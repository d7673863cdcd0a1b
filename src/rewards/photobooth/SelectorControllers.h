#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "rewards/photobooth/ShopItemDescriptor.h"

namespace Zorbel {
class IMaskUnlockedComputer;
class IWorldDescriptor;
class IWorldListLoader;
class ReactiveGameProgress;
} // namespace Zorbel

namespace Zorbel::Rewards {

class SelectedMaskModel;

/// The masks of the selected world. It marks each as seen once it is shown.
class MaskSelectorController {
public:
    MaskSelectorController(SelectedMaskModel& model, const IMaskUnlockedComputer& maskRules,
                           ReactiveGameProgress& progress);

    /// One list for each selection of a world.
    rx::Observable<std::vector<ShopMaskDescriptor>> ShopMaskDescriptors() const;
    /// As it stood when it was selected. It has no value before the first selection.
    const rx::ReadOnlyReactiveProperty<ShopMaskDescriptor>& SelectedShopMask() const { return selectedShopMask_; }
    /// Emits when the selected mask has been marked.
    rx::Observable<> HasSeenMask() const { return hasSeenMask_; }

    int SelectedMaskIndex() const;
    void SelectMask(int index);

private:
    ShopMaskDescriptor Describe(const IMaskDescriptor& mask) const;

    SelectedMaskModel& model_;
    const IMaskUnlockedComputer& maskRules_;
    ReactiveGameProgress& progress_;
    rx::ReactiveProperty<ShopMaskDescriptor> selectedShopMask_{rx::kNoValue};
    rx::Subject<> hasSeenMask_;
    rx::Lifetime life_;
};

/// The worlds of which the child owns a mask or can buy one. It hands them to the model once they have been loaded.
class WorldSelectorController {
public:
    WorldSelectorController(SelectedMaskModel& model, const MaskSelectorController& masks,
                            const IMaskUnlockedComputer& maskRules, const ReactiveGameProgress& progress,
                            const IWorldListLoader& loader);

    /// Emits after the first selection, even if there was nothing to select.
    rx::Observable<std::vector<ShopWorldDescriptor>> ShopWorldDescriptors() const { return descriptors_; }
    /// After each mask that is shown: whether the selected world has no new one left.
    rx::Observable<bool> SeenAllWorldMasks() const;

    int SelectedWorldIndex() const;
    void SelectWorld(int index);

private:
    void Initialize(std::vector<const IWorldDescriptor*> worlds);
    ShopWorldDescriptor Describe(const IWorldDescriptor& world) const;

    SelectedMaskModel& model_;
    const MaskSelectorController& masks_;
    const IMaskUnlockedComputer& maskRules_;
    const ReactiveGameProgress& progress_;
    rx::ReactiveProperty<std::vector<ShopWorldDescriptor>> descriptors_{rx::kNoValue};
    rx::Lifetime life_;
};

} // namespace Zorbel::Rewards
