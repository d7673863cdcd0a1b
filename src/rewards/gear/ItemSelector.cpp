/*
 * Keeps one shown mask, jaw and beam for the previews. The shop's selector follows the item being
 * looked at; the gear's selector follows what the progress has equipped, once the lists are
 * loaded.
 */
#include "rewards/gear/ItemSelector.h"

#include "core/progress/ReactiveGameProgress.h"
#include "rewards/gear/ItemViewController.h"

namespace Zorbel::Rewards {

void IItemSelector::Show(const IItemDescriptor& item) {
    // The kind is found by the descriptor's dynamic type; an item of none of the three changes
    // nothing.
    if (const auto* mask = dynamic_cast<const IMaskDescriptor*>(&item))
        mask_.Set(mask);
    else if (const auto* jaw = dynamic_cast<const IJawDescriptor*>(&item))
        jaw_.Set(jaw);
    else if (const auto* beam = dynamic_cast<const IBeamDescriptor*>(&item))
        beam_.Set(beam);
}

ShopItemSelector::ShopItemSelector(IItemViewController& items) {
    items.SelectedItems().Subscribe(life_, [this](const ShopItem& item) { Show(*item.itemDescriptor); });
}

GearItemSelector::GearItemSelector(IItemViewController& items, const ReactiveGameProgress& progress) {
    const auto follow = [this, &items](ShopItemType type, const rx::Observable<std::optional<QString>>& equipped) {
        equipped.Subscribe(life_, [this, &items, type](const std::optional<QString>& identifier) {
            // Listed anew at each change, as unlocking can lengthen the list. If the list is
            // empty, the item shown before stays.
            const ItemList listed = items.GetItemList(type);
            if (const IItemDescriptor* item = FindItem(listed, identifier))
                Show(*item);
            else if (!listed.empty())
                Show(*listed.front());
        });
    };
    // Before loading, `GetItemList` is empty and nothing could be found. `follow` is copied in
    // because the constructor will have returned by then.
    items.WhenLoaded().Subscribe(life_, [follow, &progress] {
        follow(ShopItemType::Mask, progress.equippedMaskId);
        follow(ShopItemType::Jaw, progress.equippedJawId);
        follow(ShopItemType::Beam, progress.equippedBeamId);
    });
}

} // namespace Zorbel::Rewards
