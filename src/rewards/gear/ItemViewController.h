#pragma once

#include "core/items/ItemDescriptors.h"
#include "core/items/ShopItemUnlockedComputer.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

#include <optional>

namespace Zorbel {
class BeamAssetListLoader;
class IBrushingMaskLoader;
class IMaskUnlockedComputer;
class IProgressComputer;
class JawAssetListLoader;
} // namespace Zorbel

namespace Zorbel::Rewards {

/// An item, and how the child stood to it when it was selected.
struct ShopItem {
    const IItemDescriptor* itemDescriptor = nullptr;
    bool isUnlocked = false;
    bool isEquipped = false;

    bool operator==(const ShopItem&) const = default;
};

using ItemList = std::vector<const IItemDescriptor*>;

/// Lists the masks, jaws and beams, and selects, buys and equips them.
class IItemViewController {
public:
    virtual ~IItemViewController() = default;

    /// Absent until the first selection. Every selection and refresh notifies.
    virtual const rx::ReadOnlyReactiveProperty<std::optional<ShopItem>>& CurrentSelectedItem() const = 0;
    virtual std::optional<QString> GetEquippedItemID(ShopItemType type) const = 0;
    virtual ItemList GetItemList(ShopItemType type) const = 0;
    virtual const rx::ReadOnlyReactiveProperty<bool>& AssetsLoaded() const = 0;
    /// The outcome of each `BuyItem`.
    virtual rx::Observable<bool> ItemBought() const = 0;
    virtual rx::Observable<ShopItemType> PanelSelected() const = 0;
    virtual bool IsItemUnlocked(const IItemDescriptor& item) const = 0;

    virtual void SelectItem(const IItemDescriptor& item) = 0;
    virtual void UpdateSelectedItem() = 0;
    /// Selects the equipped item of the kind. If that is not listed, the first one is equipped in its place.
    virtual void SelectPanel(ShopItemType type) = 0;
    /// Buying never equips.
    virtual void BuyItem() = 0;
    /// Does not refresh the current item.
    virtual void EquipCurrentItem() = 0;

    /// The current item, whenever there is one.
    rx::Observable<ShopItem> SelectedItems() const;
    /// Whether each of those is equipped.
    rx::Observable<bool> ItemEquipped() const;
    /// Emits once, when the lists are there.
    rx::Observable<> WhenLoaded() const;
};

/// Works on the game progress, and refreshes the current item whenever the progress changes how the child stands to it.
/// Where buying is not allowed it lists only what the child owns.
class ItemViewController final : public IItemViewController {
public:
    ItemViewController(bool buyingAllowed, ReactiveGameProgress& progress, JawAssetListLoader& jaws,
                       BeamAssetListLoader& beams, IBrushingMaskLoader& masks,
                       const IProgressComputer& progressComputer, const IMaskUnlockedComputer& maskRules);

    const rx::ReadOnlyReactiveProperty<std::optional<ShopItem>>& CurrentSelectedItem() const override {
        return current_;
    }
    std::optional<QString> GetEquippedItemID(ShopItemType type) const override;
    ItemList GetItemList(ShopItemType type) const override;
    const rx::ReadOnlyReactiveProperty<bool>& AssetsLoaded() const override { return assetsLoaded_; }
    rx::Observable<bool> ItemBought() const override { return itemBought_; }
    rx::Observable<ShopItemType> PanelSelected() const override { return panelSelected_; }
    bool IsItemUnlocked(const IItemDescriptor& item) const override;

    void SelectItem(const IItemDescriptor& item) override;
    void UpdateSelectedItem() override;
    void SelectPanel(ShopItemType type) override;
    void BuyItem() override;
    void EquipCurrentItem() override;

private:
    ShopItem Fresh(const IItemDescriptor& item) const;

    bool buyingAllowed_;
    ReactiveGameProgress& progress_;
    JawAssetListLoader& jaws_;
    BeamAssetListLoader& beams_;
    IBrushingMaskLoader& masks_;
    const IProgressComputer& progressComputer_;
    const IMaskUnlockedComputer& maskRules_;
    ShopItemUnlockedComputer shopRules_;

    rx::ReactiveProperty<std::optional<ShopItem>> current_;
    rx::ReactiveProperty<bool> assetsLoaded_;
    rx::Subject<bool> itemBought_;
    rx::Subject<ShopItemType> panelSelected_;
    rx::Lifetime life_;
};

/// The item with that identifier, or null.
const IItemDescriptor* FindItem(const ItemList& items, const std::optional<QString>& identifier);

} // namespace Zorbel::Rewards
