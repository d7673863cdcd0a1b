/*
 * Shows what can be done with the selected mask in the photo booth and carries out its purchase.
 * The presenter turns the selected shop mask into a price and three flags, and passes a click on
 * to the controller. The controller buys through the mask rules, and a decorator logs how it went.
 * The mask is never passed along: presenter, controller and decorator each rely on the current
 * selection, so it must stay the same throughout a purchase.
 */
#include "core/items/MaskUnlockedComputer.h"
#include "platform/engine/nodes/Node.h"
#include "platform/engine/nodes/QmlType.h"
#include "rewards/photobooth/SelectedMaskModel.h"
#include "rewards/photobooth/SelectorControllers.h"
#include "rewards/photobooth/ShopPhotoBoothAnalyticsEvent.h"

namespace Zorbel::Rewards {

class IBuyableItemController {
public:
    virtual ~IBuyableItemController() = default;
    /// Tells whether the child owns the selected mask afterwards.
    virtual bool Buy() = 0;
};

namespace {

class BuyableItemController final : public IBuyableItemController {
public:
    BuyableItemController(ReactiveGameProgress& progress, const IMaskUnlockedComputer& maskRules,
                          const IMaskSelector& selector)
        : progress_(progress), maskRules_(maskRules), selector_(selector) {}

    // Success is read from whether the mask is unlocked afterwards, not from the purchase itself,
    // so a mask that was owned before also gives true. A mask has to be selected, as its pointer
    // is followed straight away.
    bool Buy() override {
        const IMaskDescriptor& mask = *selector_.SelectedMask().Value();
        maskRules_.BuyMask(progress_, mask);
        return maskRules_.IsUnlocked(progress_, mask);
    }

private:
    ReactiveGameProgress& progress_;
    const IMaskUnlockedComputer& maskRules_;
    const IMaskSelector& selector_;
};

class BuyableItemAnalyticsDecorator final : public IBuyableItemController {
public:
    BuyableItemAnalyticsDecorator(IBuyableItemController& inner, PhotoBoothEventLogger& logger,
                                  const IMaskSelector& selector)
        : inner_(inner), logger_(logger), selector_(selector) {}

    bool Buy() override {
        using enum ShopPhotoBoothAnalyticsEvent;
        // The purchase comes first, since its outcome decides which event is logged.
        const bool bought = inner_.Buy();
        auto record = logger_.GetEvent(bought ? ScreenEngagement_BuyMask : ScreenEngagement_BuyMask_Fail);
        // There may be no record for the event, and then there is no name to extend. Otherwise the
        // mask goes in front: for a mask "a" the name starts with "a_".
        if (record)
            record->eventName.prepend(selector_.SelectedMask().Value()->Identifier() + '_');
        logger_.LogEvent(record);
        return bought;
    }

private:
    IBuyableItemController& inner_;
    PhotoBoothEventLogger& logger_;
    const IMaskSelector& selector_;
};

} // namespace

/// What the selected mask offers: at most one of buying it, earning it first, and a photo with it.
class BuyableItemPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(int, price)
    ZORBEL_PROPERTY(bool, buyableMaskSelected)
    ZORBEL_PROPERTY(bool, lockedMaskSelected)
    ZORBEL_PROPERTY(bool, availableMaskSelected)

Q_SIGNALS:
    void buyClicked();

    void maskPurchaseSucceeded();
    void maskPurchaseFailed();

private:
    void Install(di::Container& container) override {
        container.Bind<BuyableItemController>().As<IBuyableItemController>();
        container.Decorate<IBuyableItemController, BuyableItemAnalyticsDecorator>();
    }

    void Created() override {
        // A locked mask that is for sale sets only the first flag, a locked one that is not sets
        // only the second, and an unlocked one sets the third. That just one is set depends on a
        // buyable mask always being locked.
        masks_->SelectedShopMask().Subscribe(Life(), [this](const ShopMaskDescriptor& mask) {
            price.Set(mask.price);
            buyableMaskSelected.Set(mask.isBuyable);
            lockedMaskSelected.Set(mask.isLocked && !mask.isBuyable);
            availableMaskSelected.Set(!mask.isLocked);
        });
        On(&BuyableItemPresenter::buyClicked, [this] { Buy(); });
    }

    void Buy() {
        // Without this a click on a mask that the child owns already would be reported as a
        // successful purchase, since the controller only looks at whether it is unlocked.
        if (!buyableMaskSelected())
            return;
        if (controller_->Buy()) {
            // Selecting it again tells everyone that it is the child's now.
            masks_->SelectMask(masks_->SelectedMaskIndex());
            Q_EMIT maskPurchaseSucceeded();
        } else {
            Q_EMIT maskPurchaseFailed();
        }
    }

    engine::Injected<IBuyableItemController> controller_{this};
    engine::Injected<MaskSelectorController> masks_{this};
};
ZORBEL_QML_TYPE(BuyableItemPresenter);

} // namespace Zorbel::Rewards

#include "BuyableItem.moc"
