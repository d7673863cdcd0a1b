#pragma once

#include "core/items/ItemDescriptors.h"
#include "core/progress/ReactiveGameProgress.h"

namespace Zorbel {

/// Owning and buying masks, jaws and beams.
class IShopItemUnlockedComputer {
public:
    virtual ~IShopItemUnlockedComputer() = default;

    /// What has no price counts as owned, as does a mask that was a gift.
    virtual bool IsUnlocked(const ReactiveGameProgress& progress, const IItemDescriptor& descriptor) const = 0;
    /// False, with nothing paid, if it is owned already or the diamonds do not suffice.
    virtual bool BuyItem(ReactiveGameProgress& progress, const IItemDescriptor& item) const = 0;
};

/// Holds no state.
class ShopItemUnlockedComputer final : public IShopItemUnlockedComputer {
public:
    bool IsUnlocked(const ReactiveGameProgress& progress, const IItemDescriptor& descriptor) const override;
    bool BuyItem(ReactiveGameProgress& progress, const IItemDescriptor& item) const override;

    /// Takes the price and records the purchase, whether or not the item is owned. False if the diamonds do not
    /// suffice.
    static bool Purchase(ReactiveGameProgress& progress, const IItemDescriptor& item);
};

} // namespace Zorbel
