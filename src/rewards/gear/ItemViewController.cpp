/*
 * Runs the item view behind the shop and the gear: it loads the three lists, filters them, and
 * tracks the selected item. Selecting, buying and equipping go through the shared progress, and
 * the subscription to its changes brings the selected item's flags up to date. Observers learn of
 * the selection, the chosen panel and the outcome of a purchase from separate streams.
 */
#include "rewards/gear/ItemViewController.h"

#include "core/items/BrushingMaskLoader.h"
#include "core/items/GearListLoaders.h"
#include "core/items/MaskUnlockedComputer.h"
#include "core/progress/ProgressComputer.h"

#include <algorithm>

namespace Zorbel::Rewards {
namespace {

/// Completes once the list is there.
template <class T>
rx::Observable<> Arrival(const LoadedAssets<T>& list) {
    // `First` also completes the stream, which is what the merge in the constructor waits for.
    return list.First([](const auto& items) { return items.has_value(); }).AsUnit();
}

template <class T, class Predicate>
ItemList Listed(const LoadedAssets<T>& list, Predicate isListed) {
    ItemList items;
    // A list not loaded yet counts as empty. The loaded order is kept, so the front item is the
    // first one loaded that passes the filter.
    for (const T* item : list.Value().value_or(std::vector<const T*>())) {
        if (isListed(*item))
            items.push_back(item);
    }
    return items;
}

} // namespace

const IItemDescriptor* FindItem(const ItemList& items, const std::optional<QString>& identifier) {
    // Null when no item has the identifier; callers then fall back to the front of the list.
    const auto found = std::ranges::find(items, identifier, &IItemDescriptor::Identifier);
    return found != items.end() ? *found : nullptr;
}

rx::Observable<ShopItem> IItemViewController::SelectedItems() const {
    return CurrentSelectedItem()
        .Where([](const std::optional<ShopItem>& item) { return item.has_value(); })
        .Select([](const std::optional<ShopItem>& item) { return *item; });
}

rx::Observable<bool> IItemViewController::ItemEquipped() const {
    return SelectedItems().Select([](const ShopItem& item) { return item.isEquipped; });
}

rx::Observable<> IItemViewController::WhenLoaded() const {
    return AssetsLoaded().First([](bool loaded) { return loaded; }).AsUnit();
}

ItemViewController::ItemViewController(bool buyingAllowed, ReactiveGameProgress& progress, JawAssetListLoader& jaws,
                                       BeamAssetListLoader& beams, IBrushingMaskLoader& masks,
                                       const IProgressComputer& progressComputer,
                                       const IMaskUnlockedComputer& maskRules)
    : buyingAllowed_(buyingAllowed), progress_(progress), jaws_(jaws), beams_(beams), masks_(masks),
      progressComputer_(progressComputer), maskRules_(maskRules) {
    // A merge completes only when all its sources have, so the flag is set after the last of the
    // three lists, in whatever order they arrive. The subscription is made before the loads start.
    rx::Merge(Arrival(jaws.LoadedList()), Arrival(beams.LoadedList()), Arrival(masks.LoadedMaskList()))
        .SubscribeCompleted(life_, [this] { assetsLoaded_.Set(true); });
    jaws.LoadJaws();
    beams.LoadBeams();
    masks.LoadMasks();
    // A purchase here, or a merge that takes one back or equips another item while the view is open.
    progress.Altered().Subscribe(life_, [this] {
        const auto& item = current_.Value();
        if (!item)
            return;
        // Compared first, so a change of progress that touches neither flag of this item notifies
        // nobody.
        if (ShopItem fresh = Fresh(*item->itemDescriptor); fresh != *item)
            current_.SetAndForceNotify(std::move(fresh));
    });
}

// Takes a snapshot: the flags hold for the progress as it is now, so it must be made again after
// each change.
ShopItem ItemViewController::Fresh(const IItemDescriptor& item) const {
    return {.itemDescriptor = &item,
            .isUnlocked = IsItemUnlocked(item),
            .isEquipped = GetEquippedItemID(item.ItemType()) == item.Identifier()};
}

std::optional<QString> ItemViewController::GetEquippedItemID(ShopItemType type) const {
    return progressComputer_.GetEquippedItem(progress_, type);
}

ItemList ItemViewController::GetItemList(ShopItemType type) const {
    // Where buying is allowed, locked items are listed too, as they are for sale; elsewhere only
    // unlocked ones are. Masks have rules of their own for this.
    const auto listsGear = [this](const IItemDescriptor& item) { return buyingAllowed_ || IsItemUnlocked(item); };
    // A gift has no price, yet is not the child's until it has been earned.
    const auto listsMask = [this](const IMaskDescriptor& mask) {
        return buyingAllowed_ || maskRules_.IsUnlocked(progress_, mask);
    };
    switch (type) {
    case ShopItemType::Mask: return Listed(masks_.LoadedMaskList(), listsMask);
    case ShopItemType::Jaw: return Listed(jaws_.LoadedList(), listsGear);
    case ShopItemType::Beam: return Listed(beams_.LoadedList(), listsGear);
    }
    return {};
}

bool ItemViewController::IsItemUnlocked(const IItemDescriptor& item) const {
    return shopRules_.IsUnlocked(progress_, item);
}

void ItemViewController::SelectItem(const IItemDescriptor& item) {
    // The notification is forced so that choosing the same item again still reaches the observers.
    current_.SetAndForceNotify(Fresh(item));
}

void ItemViewController::UpdateSelectedItem() {
    if (const auto& item = current_.Value())
        SelectItem(*item->itemDescriptor);
}

void ItemViewController::SelectPanel(ShopItemType type) {
    const ItemList items = GetItemList(type);
    // Opening a panel selects the equipped item if it is listed. Otherwise the front item is
    // equipped as well as selected, so this call can change the progress. With an empty list the
    // selection stays as it was, but the panel is still announced.
    if (const IItemDescriptor* equipped = FindItem(items, GetEquippedItemID(type))) {
        SelectItem(*equipped);
    } else if (!items.empty()) {
        // Equipped before it is selected, so that `Fresh` already reports it as equipped.
        progressComputer_.SetEquippedItem(progress_, *items.front());
        SelectItem(*items.front());
    }
    panelSelected_.OnNext(type);
}

void ItemViewController::BuyItem() {
    const auto& item = current_.Value();
    // The progress tells of the purchase, and the item follows it, before the news that it is bought.
    const bool bought = item && shopRules_.BuyItem(progress_, *item->itemDescriptor);
    // Sent on failure too: with nothing selected, or a purchase the shop rules refuse, observers
    // receive false.
    itemBought_.OnNext(bought);
}

void ItemViewController::EquipCurrentItem() {
    // Does nothing without a selection or for a locked item. The selected item is not refreshed
    // here; that is left to the subscription on `Altered`.
    if (const auto& item = current_.Value(); item && IsItemUnlocked(*item->itemDescriptor))
        progressComputer_.SetEquippedItem(progress_, *item->itemDescriptor);
}

} // namespace Zorbel::Rewards
