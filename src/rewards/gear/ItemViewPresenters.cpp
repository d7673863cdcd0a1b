/*
 * Drives the tabs, the shelves, their cells and the large pictures from one `IItemViewController`
 * and one `IItemSelector`. Once the lists are loaded, the tab bar opens its panel and each shelf
 * creates its cells. A click on a tab or a cell goes to the controller, and its effect comes back
 * through the current item, upon which the cells refresh their marks and the shelves scroll. The
 * large pictures follow the selector instead.
 */
#include "platform/engine/nodes/Node.h"
#include "platform/engine/nodes/QmlType.h"
#include "rewards/gear/ItemSelector.h"
#include "rewards/gear/ItemViewController.h"
#include "rewards/gear/SpriteUrl.h"
#include "ui/scrolling/ScrollExtension.h"

#include <map>

namespace Zorbel::Rewards {

/// The tab bar. Its tabs are numbered as `ShopItemType` is.
class ItemViewPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(int, panel)

Q_SIGNALS:
    void tabClicked(int tab);

private:
    // Clicks are connected only once the lists are there, because `SelectPanel` chooses from them;
    // a click before that has no effect.
    void Created() override {
        items_->WhenLoaded().Subscribe(Life(), [this] {
            Open(panel());
            On(&ItemViewPresenter::tabClicked, [this](int tab) { Open(tab); });
        });
    }
    // The number is cast as it stands, so the blueprint must pass a value of `ShopItemType`.
    void Open(int tab) {
        panel.Set(tab);
        items_->SelectPanel(static_cast<ShopItemType>(tab));
    }

    engine::Injected<IItemViewController> items_{this};
};
ZORBEL_QML_TYPE(ItemViewPresenter);

/// One item on a shelf.
class BrushingItemPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, identifier)
    ZORBEL_PROPERTY(bool, isWorn)
    ZORBEL_PROPERTY(QUrl, icon)
    ZORBEL_PROPERTY(bool, loading, true)
    ZORBEL_PROPERTY(int, price)
    ZORBEL_PROPERTY(bool, buyable)
    ZORBEL_PROPERTY(bool, selected)
    ZORBEL_PROPERTY(bool, equipped)
    /// Where the mark flies from when the item is equipped; null where it just appears.
    ZORBEL_PROPERTY(QQuickItem*, equipButton)

public:
    // Call it once for each cell, as every call adds subscriptions. The callbacks keep a reference
    // to `item`, which must therefore outlive the cell.
    void Present(const IItemDescriptor& item) {
        const ShopItemType type = item.ItemType();
        // The substitute name is for the blueprint only; the comparison further down uses the
        // item's own identifier.
        identifier.Set(item.Identifier().isEmpty() ? "NoMask" : item.Identifier());
        isWorn.Set(type == ShopItemType::Mask && !item.Identifier().isEmpty());
        price.Set(item.Price());
        // Loading also ends when there is no picture, since `SpriteUrl` then gives an empty
        // address.
        SpriteUrl(*sprites_, item.ShopIcon()).Subscribe(Life(), [this](const QUrl& url) {
            icon.Set(url);
            loading.Set(false);
        });
        // Runs for a change to any item, not just this one: selecting another must clear the mark
        // here. Items are compared by address, so the controller has to hand out the same
        // descriptor each time.
        items_->CurrentSelectedItem().Subscribe(Life(), [this, &item](const std::optional<ShopItem>& current) {
            selected.Set(current && current->itemDescriptor == &item);
            buyable.Set(!items_->IsItemUnlocked(item));
            // With nothing equipped the optional is absent, which equals no identifier, not even
            // an empty one.
            equipped.Set(items_->GetEquippedItemID(item.ItemType()) == item.Identifier());
        });
        On(&BrushingItemPresenter::clicked, [this, &item] { items_->SelectItem(item); });
    }

Q_SIGNALS:
    void clicked();

private:
    engine::Injected<IItemViewController> items_{this};
    engine::Injected<SpriteLoader> sprites_{this};
};
ZORBEL_QML_TYPE(BrushingItemPresenter);

/// The shelf of one kind, which keeps the current item in view.
class ItemListViewPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(int, itemType)
    ZORBEL_PROPERTY(QQuickItem*, contentParent)
    ZORBEL_PROPERTY(QQuickItem*, scrollRect)
    ZORBEL_PROPERTY(QQuickItem*, equipButton)

    static constexpr float kAnimationDuration = 1;

    void Start() override {
        items_->WhenLoaded().Subscribe(Life(), [this] {
            for (const IItemDescriptor* item : items_->GetItemList(static_cast<ShopItemType>(itemType())))
                AddCell(*item);
            // Comes after the loop, because `ScrollTo` finds only items that already have a cell.
            items_->SelectedItems().Subscribe(Life(), [this](const ShopItem& item) { ScrollTo(item.itemDescriptor); });
        });
    }
    void AddCell(const IItemDescriptor& item) {
        auto* cell = Instantiate("rewards/gear/ItemCell.qml", contentParent()).Find<BrushingItemPresenter>();
        cell->Present(item);
        // Only now, so that what was equipped before gets no fanfare.
        cell->equipButton.Set(equipButton());
        cells_[&item] = cell;
    }
    // Each shelf hears of selections of every kind and ignores an item it has no cell for. The new
    // subscription takes the place of the old one, so a shelf holds one scroll at most.
    void ScrollTo(const IItemDescriptor* item) {
        if (const auto cell = cells_.find(item); cell != cells_.end()) {
            scrolling_ = ScrollExtension::ScrollTo(Loop(), *scrollRect(), *cell->second, Qt::Horizontal,
                                                   kAnimationDuration, QEasingCurve::OutQuart)
                             .Subscribe();
        }
    }
    // This subscription is not tied to `Life()` as the others are, so it is let go by hand.
    void OnDestroy() override { scrolling_ = {}; }

    engine::Injected<IItemViewController> items_{this};
    std::map<const IItemDescriptor*, QQuickItem*> cells_;
    rx::Subscription scrolling_;
};
ZORBEL_QML_TYPE(ItemListViewPresenter);

/// Tells a blueprint the large pictures of what the `IItemSelector` holds; each is empty while there is none.
class SelectedGear : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QUrl, maskImage)
    ZORBEL_PROPERTY(QUrl, jawImage)
    ZORBEL_PROPERTY(QUrl, beamImage)

    void Created() override {
        // No item becomes an unset reference and so an empty address, which clears the picture.
        const auto load = [this](const IItemDescriptor* item) {
            return SpriteUrl(*sprites_, item ? item->ShopImage() : engine::SpriteReference());
        };
        // `Switch` drops the load of the previous item: if A is still loading when B is selected,
        // the late picture of A cannot replace that of B.
        Follow(maskImage, selector_->SelectedMask().Select(load).Switch());
        Follow(jawImage, selector_->SelectedJaw().Select(load).Switch());
        Follow(beamImage, selector_->SelectedBeam().Select(load).Switch());
    }

    engine::Injected<IItemSelector> selector_{this};
    engine::Injected<SpriteLoader> sprites_{this};
};
ZORBEL_QML_TYPE(SelectedGear);

} // namespace Zorbel::Rewards

#include "ItemViewPresenters.moc"
