#pragma once

#include "core/items/ItemSelectors.h"
#include "core/worlds/IWorldDescriptor.h"

#include <optional>

namespace Zorbel::Rewards {

/// Where the photo booth opens: on the world of a special season, or else on the mask last earned.
struct FirstSelection {
    std::optional<QString> seasonWorldId;
    std::optional<QString> lastOfferedMask;
};

/// The world and the mask that the two carousels have chosen. Choosing the same again publishes it again.
class SelectedMaskModel final : public IMaskSelector {
public:
    explicit SelectedMaskModel(FirstSelection firstSelection) : firstSelection_(std::move(firstSelection)) {}

    /// Makes the first selection: the first mask of the first world, if the one asked for is not among these.
    void SetAvailableWorldDescriptors(WorldList worlds);
    /// Also selects its first mask. An index that does not exist is ignored, here as in `SelectMask`.
    void SelectWorld(int index);
    void SelectMask(int index);

    int SelectedWorldIndex() const { return worldIndex_; }
    int SelectedMaskIndex() const { return maskIndex_; }
    /// These two have no value before the first selection.
    const rx::ReadOnlyReactiveProperty<const IWorldDescriptor*>& SelectedWorld() const { return world_; }
    const rx::ReadOnlyReactiveProperty<const IMaskDescriptor*>& SelectedMask() const override { return mask_; }
    /// The masks that the child gets to see, which the way to the first selection does not count among.
    rx::Observable<const IMaskDescriptor*> ShownMasks() const;

private:
    /// The index of the world and of the mask.
    std::pair<int, int> FirstPlace() const;

    FirstSelection firstSelection_;
    WorldList availableWorlds_;
    int worldIndex_ = 0;
    int maskIndex_ = 0;
    rx::ReactiveProperty<const IWorldDescriptor*> world_{rx::kNoValue};
    rx::ReactiveProperty<const IMaskDescriptor*> mask_{rx::kNoValue};
    rx::ReactiveProperty<bool> firstMaskSelected_;
};

} // namespace Zorbel::Rewards
