/*
 * Decides whether an item is owned and takes payment for it. `BuyItem` checks ownership before it
 * calls `Purchase`, which checks only the balance, so direct callers of `Purchase` must rule out a
 * second sale themselves.
 */
#include "core/items/ShopItemUnlockedComputer.h"

namespace Zorbel {
namespace {

// The deduced type lets const and mutable progress share this choice. Whatever is neither mask nor
// jaw lands among the beams, so a new item type needs its own branch.
auto& Bought(auto& progress, ShopItemType itemType) {
    return itemType == ShopItemType::Mask  ? progress.shopUnlockedMasks
           : itemType == ShopItemType::Jaw ? progress.shopUnlockedJaws
                                           : progress.shopUnlockedBeams;
}

} // namespace

bool ShopItemUnlockedComputer::IsUnlocked(const ReactiveGameProgress& progress,
                                          const IItemDescriptor& descriptor) const {
    const QString identifier = descriptor.Identifier();
    // The type is checked first, so a jaw or beam that shares its identifier with a gifted mask
    // does not pass for a gift.
    const bool wasGift = descriptor.ItemType() == ShopItemType::Mask && progress.unlockedMasks.Contains(identifier);
    return descriptor.Price() == 0 || wasGift || Bought(progress, descriptor.ItemType()).Contains(identifier);
}

bool ShopItemUnlockedComputer::BuyItem(ReactiveGameProgress& progress, const IItemDescriptor& item) const {
    return !IsUnlocked(progress, item) && Purchase(progress, item);
}

bool ShopItemUnlockedComputer::Purchase(ReactiveGameProgress& progress, const IItemDescriptor& item) {
    // An exact balance suffices: 40 diamonds buy an item for 40 and leave 0.
    if (progress.diamonds.Value() < item.Price())
        return false;
    // Nothing is shown as bought that the device has not kept.
    return progress.Keep([&] {
        progress.diamonds.Set(progress.diamonds.Value() - item.Price());
        Bought(progress, item.ItemType()).Add(item.Identifier());
        progress.purchasedItems.Set(item.Identifier(), item.Price());
        return true;
    });
}

} // namespace Zorbel
