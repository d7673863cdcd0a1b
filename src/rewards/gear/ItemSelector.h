#pragma once

#include "core/items/ItemSelectors.h"

namespace Zorbel {
class ReactiveGameProgress;
}

namespace Zorbel::Rewards {

class IItemViewController;

/// The mask, the jaw and the beam that the previews show.
class IItemSelector : public IMaskSelector, public IBeamSelector, public IJawSelector {
public:
    const rx::ReadOnlyReactiveProperty<const IMaskDescriptor*>& SelectedMask() const final { return mask_; }
    const rx::ReadOnlyReactiveProperty<const IBeamDescriptor*>& SelectedBeam() const final { return beam_; }
    const rx::ReadOnlyReactiveProperty<const IJawDescriptor*>& SelectedJaw() const final { return jaw_; }

protected:
    IItemSelector() = default;

    /// Puts the item in the place of its kind.
    void Show(const IItemDescriptor& item);

private:
    rx::ReactiveProperty<const IMaskDescriptor*> mask_;
    rx::ReactiveProperty<const IBeamDescriptor*> beam_;
    rx::ReactiveProperty<const IJawDescriptor*> jaw_;
};

/// Of each kind, the item last looked at.
class ShopItemSelector final : public IItemSelector {
public:
    explicit ShopItemSelector(IItemViewController& items);

private:
    rx::Lifetime life_;
};

/// Of each kind, the item equipped, or else the first.
class GearItemSelector final : public IItemSelector {
public:
    GearItemSelector(IItemViewController& items, const ReactiveGameProgress& progress);

private:
    rx::Lifetime life_;
};

} // namespace Zorbel::Rewards
