#pragma once

#include "core/items/ItemDescriptors.h"
#include "platform/rx/ReactiveProperty.h"

namespace di {
class Container;
}

namespace Zorbel {
class IWorldDescriptor;
}

namespace Zorbel::WorldMap {

/// The mask that a level started from the island is played with: the equipped one where the child selects gear, else
/// one of the world's own, drawn at first and then picked from a menu.
class IMaskSelectionController {
public:
    virtual ~IMaskSelectionController() = default;

    /// Null for none.
    virtual const rx::ReadOnlyReactiveProperty<const IMaskDescriptor*>& SelectedMask() const = 0;
    /// Subscribers hear of it even if it is the same one.
    virtual void SelectMask(const IMaskDescriptor* mask) = 0;
    virtual bool IsMaskUnlocked(const IMaskDescriptor& mask) const = 0;
    virtual bool IsMaskUnseen(const IMaskDescriptor& mask) const = 0;
    virtual bool HasUnseenMasks(const IWorldDescriptor& world) const = 0;
    virtual void SeeMasks(const IWorldDescriptor& world) = 0;
};

/// Binds the `IMaskSelectionController` of the bound world, with its analytics.
void MaskSelectionInstaller(di::Container& container);

} // namespace Zorbel::WorldMap
