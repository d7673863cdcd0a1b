/*
 * Builds the two carousels of the booth out of item blueprints and keeps the marks on their items
 * current. A carousel is refilled when its controller publishes a list, and the panel that it
 * changes to goes back to the controller as an index. Choosing a world thus brings a new list of
 * masks, and showing a mask clears its mark as new and, if no new one is left, that of its world.
 * An entry has the same index in the published list, in `items_` and in the carousel, and the
 * lookups rest on this.
 */
#include "core/scenes/ZorbelNavigation.h"
#include "platform/engine/nodes/QmlType.h"
#include "rewards/gear/SpriteUrl.h"
#include "rewards/photobooth/SelectorControllers.h"
#include "ui/carousel/CarouselPresenter.h"

namespace Zorbel::Rewards {

/// A world or a mask in its carousel.
class SelectorItemPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, identifier)
    ZORBEL_PROPERTY(QUrl, icon)
    ZORBEL_PROPERTY(bool, buyable)
    ZORBEL_PROPERTY(bool, unseen)
    /// Locked and not for sale.
    ZORBEL_PROPERTY(bool, unearned)

public:
    void Display(const ShopItemDescriptor& item) {
        identifier.Set(item.id);
        buyable.Set(item.isBuyable);
        unseen.Set(item.isUnseen);
        // A locked mask without a price is unearned. A locked one with a price is buyable instead,
        // so the two flags are never set together.
        unearned.Set(item.isLocked && !item.isBuyable);
        Follow(icon, SpriteUrl(*sprites_, item.icon));
    }

Q_SIGNALS:
    void clicked();

private:
    engine::Injected<SpriteLoader> sprites_{this};
};
ZORBEL_QML_TYPE(SelectorItemPresenter);

/// Fills a carousel with items, each of which comes to the centre when it is tapped.
class SelectorPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::CarouselPresenter*, carousel)

protected:
    void Fill(const engine::Blueprint& blueprint, const auto& entries) {
        // The list is emptied before the new items are added, so that indices start at 0 again and
        // `ItemAt` does not return an item of the old filling.
        for (SelectorItemPresenter* item : std::exchange(items_, {}))
            item->Destroy();
        for (const ShopItemDescriptor& entry : entries)
            Add(blueprint, entry);
    }
    /// Null before the carousel has been filled.
    SelectorItemPresenter* ItemAt(int index) const { return index < std::ssize(items_) ? items_[index] : nullptr; }

private:
    void Add(const engine::Blueprint& blueprint, const ShopItemDescriptor& entry) {
        auto* item = Instantiate(blueprint, carousel()).Find<SelectorItemPresenter>();
        item->Display(entry);
        // The size is read before the item joins the list, which makes it the item's own index: 0
        // for the first, 1 for the second.
        On(item, &SelectorItemPresenter::clicked,
           [this, index = static_cast<int>(items_.size())] { carousel()->GoToPanel(index); });
        items_.push_back(item);
    }

    std::vector<SelectorItemPresenter*> items_;
};

/// The carousel of worlds. It holds the clouds until it has been filled, which is after the one of masks.
class WorldSelectorPresenter : public SelectorPresenter {
    Q_OBJECT
    /// The index of the last shop world that follows an ordinary one; 0 if there is none.
    ZORBEL_PROPERTY(int, separator)

    void Created() override {
        // Comes before the subscription, which may deliver a list at once and with it the report
        // that the carousel is ready.
        loadingListener_->WaitForSceneToLoad();
        controller_->ShopWorldDescriptors().Subscribe(Life(), [this](const std::vector<ShopWorldDescriptor>& worlds) {
            loadingListener_->NotifyReady();
            Show(worlds);
        });
        controller_->SeenAllWorldMasks().Subscribe(Life(), [this](bool seenAll) {
            // The first selection marks a mask before the worlds are published, so there may be no
            // item yet. Nothing is lost then, as the worlds are described after that mark.
            if (SelectorItemPresenter* item = ItemAt(controller_->SelectedWorldIndex()); item && seenAll)
                item->unseen.Set(false);
        });
        On(carousel(), &CarouselPresenter::panelChanged, [this](int index) { controller_->SelectWorld(index); });
    }

    void Show(const std::vector<ShopWorldDescriptor>& worlds) {
        Fill("rewards/photobooth/BoothWorld.qml", worlds);
        carousel()->JumpToPanel(controller_->SelectedWorldIndex());
        // Starts at 1, because each world is compared with the one before it. Two ordinary worlds
        // followed by two shop worlds give 2.
        for (int index = 1; index < std::ssize(worlds); ++index) {
            if (worlds[index].isShop && !worlds[index - 1].isShop)
                separator.Set(index);
        }
    }

    engine::Injected<WorldSelectorController> controller_{this};
    engine::Injected<ILoadingListener> loadingListener_{this};
};
ZORBEL_QML_TYPE(WorldSelectorPresenter);

/// The carousel of the selected world's masks.
class MaskSelectorPresenter : public SelectorPresenter {
    Q_OBJECT

    void Created() override {
        // Must stay ahead of the subscriptions below: they use the item at the selected index,
        // which exists only once the list has been filled in.
        controller_->ShopMaskDescriptors().Subscribe(Life(), [this](const std::vector<ShopMaskDescriptor>& masks) {
            Fill("rewards/photobooth/BoothMask.qml", masks);
            carousel()->JumpToPanel(0);
        });
        controller_->SelectedShopMask().Subscribe(Life(), [this](const ShopMaskDescriptor& mask) {
            const int index = controller_->SelectedMaskIndex();
            // After a swipe the carousel is already at this panel or on its way there. A selection
            // that comes from the model, such as a first mask at index 2, still has to move it.
            if (index != carousel()->targetPanel())
                carousel()->JumpToPanel(index);
            // A mask that is selected again is described anew, so one that has been unlocked since
            // then stops being buyable here without a refill.
            ItemAt(index)->buyable.Set(mask.isBuyable);
        });
        controller_->HasSeenMask().Subscribe(Life(),
                                             [this] { ItemAt(controller_->SelectedMaskIndex())->unseen.Set(false); });
        On(carousel(), &CarouselPresenter::panelChanged, [this](int index) { controller_->SelectMask(index); });
    }

    engine::Injected<MaskSelectorController> controller_{this};
};
ZORBEL_QML_TYPE(MaskSelectorPresenter);

} // namespace Zorbel::Rewards

#include "SelectorPresenters.moc"
