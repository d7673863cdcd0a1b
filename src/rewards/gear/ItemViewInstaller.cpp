/*
 * Wires the item controller for the shop or the wardrobe into a container and puts a logging layer
 * around it. Calls from the screen reach the decorator, which passes them to the inner controller
 * and reports selections, tab changes, purchases and equips. The outcome of a purchase comes back
 * on a separate path, the `ItemBought` stream. One flag, whether buying is allowed, decides both
 * how the controller is built and which selector the previews follow.
 */
#include "rewards/gear/ItemViewInstaller.h"

#include "core/analytics/AnalyticsBindings.h"
#include "core/assets/ContentInstallers.h"
#include "core/items/BrushingMaskLoader.h"
#include "core/items/GearListLoaders.h"
#include "core/items/MaskUnlockedComputer.h"
#include "core/progress/ProgressComputer.h"
#include "core/progress/ProgressInstallers.h"
#include "platform/di/Container.h"
#include "rewards/gear/ItemSelector.h"
#include "rewards/gear/ItemViewController.h"

namespace Zorbel::Rewards {

DATA_ENUM(ItemViewAnalyticsEvent, Unknown = 0, ScreenEngagement_SelectItem = 10, ScreenEngagement_BuyItem = 20,
          ScreenEngagement_EquipItem = 30, ScreenEngagement_BuyItemFailed = 40, ScreenEngagement_BuyItemSuccess = 50,
          ScreenEngagement_SelectTab = 60);

namespace {

/// Logs what is done, with the kind and the identifier of the item.
class ItemViewAnalyticsDecorator final : public IItemViewController {
    using enum ItemViewAnalyticsEvent;

public:
    // The outcome is logged for whichever item is current when it arrives, as the stream itself
    // carries only a bool.
    ItemViewAnalyticsDecorator(IItemViewController& inner, IAnalyticsEventLogger<ItemViewAnalyticsEvent>& logger)
        : inner_(inner), logger_(logger) {
        inner.ItemBought().Subscribe(life_, [this](bool bought) {
            LogCurrent(bought ? ScreenEngagement_BuyItemSuccess : ScreenEngagement_BuyItemFailed);
        });
    }

    const rx::ReadOnlyReactiveProperty<std::optional<ShopItem>>& CurrentSelectedItem() const override {
        return inner_.CurrentSelectedItem();
    }
    std::optional<QString> GetEquippedItemID(ShopItemType type) const override {
        return inner_.GetEquippedItemID(type);
    }
    ItemList GetItemList(ShopItemType type) const override { return inner_.GetItemList(type); }
    const rx::ReadOnlyReactiveProperty<bool>& AssetsLoaded() const override { return inner_.AssetsLoaded(); }
    rx::Observable<bool> ItemBought() const override { return inner_.ItemBought(); }
    rx::Observable<ShopItemType> PanelSelected() const override { return inner_.PanelSelected(); }
    bool IsItemUnlocked(const IItemDescriptor& item) const override { return inner_.IsItemUnlocked(item); }
    void UpdateSelectedItem() override { inner_.UpdateSelectedItem(); }

    void SelectItem(const IItemDescriptor& item) override {
        inner_.SelectItem(item);
        Log(ScreenEngagement_SelectItem, item);
    }
    // The suffix is the kind alone, such as `_Mask`, since a tab stands for no single item.
    void SelectPanel(ShopItemType type) override {
        inner_.SelectPanel(type);
        logger_.LogEventWithSuffix(ScreenEngagement_SelectTab, '_' + data::EnumName(type));
    }
    // Logged before the call goes on, so that the attempt precedes its outcome even if the inner
    // controller reports that before it returns.
    void BuyItem() override {
        LogCurrent(ScreenEngagement_BuyItem);
        inner_.BuyItem();
    }
    void EquipCurrentItem() override {
        inner_.EquipCurrentItem();
        LogCurrent(ScreenEngagement_EquipItem);
    }

private:
    // A mask with the identifier `Pirate` gives the suffix `_Mask_Pirate`; an empty identifier
    // gives `_Mask_`.
    void Log(ItemViewAnalyticsEvent event, const IItemDescriptor& item) {
        logger_.LogEventWithSuffix(event, '_' + data::EnumName(item.ItemType()) + '_' + item.Identifier());
    }
    // Logs nothing while there is no current item.
    void LogCurrent(ItemViewAnalyticsEvent event) {
        if (const auto& item = CurrentSelectedItem().Value())
            Log(event, *item->itemDescriptor);
    }

    IItemViewController& inner_;
    IAnalyticsEventLogger<ItemViewAnalyticsEvent>& logger_;
    // Bounds the subscription made in the constructor, whose callback captures `this`.
    rx::Lifetime life_;
};

// One selector object answers for all four interfaces, so the views by kind share its state.
template <class Selector>
void BindSelector(di::Container& container) {
    container.Bind<Selector>().template As<IItemSelector, IMaskSelector, IJawSelector, IBeamSelector>().Eager();
}

} // namespace

void ItemViewInstaller(di::Container& container, ItemViewUse use) {
    const bool buyingAllowed = use == ItemViewUse::Shop;
    GearListInstaller(container);
    MaskLoaderInstaller(container);
    BindAnalytics<ItemViewAnalyticsEvent>(container, ":/rewards/gear/analytics.json");
    container.Bind<ItemViewController>(buyingAllowed).As<IItemViewController>();
    // Building the decorator needs the controller it wraps, so making it eager also creates the
    // controller without waiting for a first request.
    container.Decorate<IItemViewController, ItemViewAnalyticsDecorator>().Eager();
    if (buyingAllowed)
        BindSelector<ShopItemSelector>(container);
    else
        BindSelector<GearItemSelector>(container);
}

} // namespace Zorbel::Rewards
