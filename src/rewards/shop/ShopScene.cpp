/*
 * Runs the shop scene around an item view that does the choosing, buying and equipping. On
 * installing, it binds the scene's parts, with the camera's only if it is allowed; then the
 * presenter turns each selected item into a price and button states. Clicks go the other way: back
 * leads to the world map and is logged, while buying and equipping run under the storage notice,
 * which reports what the device could not keep.
 */
#include "core/analytics/AnalyticsBindings.h"
#include "core/items/MaskUnlockedComputer.h"
#include "core/lifecycle/Background.h"
#include "core/progress/ReactiveGameProgress.h"
#include "core/scenes/ZorbelNavigation.h"
#include "foundation/camera/Camera.h"
#include "foundation/camera/CameraInstallers.h"
#include "platform/engine/nodes/Node.h"
#include "platform/engine/nodes/QmlType.h"
#include "rewards/gear/ItemViewController.h"
#include "rewards/gear/ItemViewInstaller.h"
#include "rewards/shop/MaskStock.h"
#include "ui/errors/StorageFullNotice.h"

namespace Zorbel::Rewards {

DATA_ENUM(ShopAnalyticsEvent, Unknown = 0, ScreenEngagement_GoToBackToWorldmap = 10);

class IShopSceneController {
public:
    virtual ~IShopSceneController() = default;
    virtual void GoToPreviousScene() = 0;
};

namespace {

class ShopSceneController final : public IShopSceneController {
public:
    explicit ShopSceneController(ZorbelNavigationStateMachine& scenes) : scenes_(scenes) {}

    void GoToPreviousScene() override { scenes_.HandleEvent(ZorbelNavigationEvents::GoToWorldMap); }

private:
    ZorbelNavigationStateMachine& scenes_;
};

class ShopSceneAnalyticsDecorator final : public IShopSceneController {
public:
    ShopSceneAnalyticsDecorator(IShopSceneController& inner, IAnalyticsEventLogger<ShopAnalyticsEvent>& logger)
        : inner_(inner), logger_(logger) {}

    // Navigation comes first and the event after it, so this object and the logger must still be
    // there when the inner call returns.
    void GoToPreviousScene() override {
        inner_.GoToPreviousScene();
        logger_.LogEvent(ShopAnalyticsEvent::ScreenEngagement_GoToBackToWorldmap);
    }

private:
    IShopSceneController& inner_;
    IAnalyticsEventLogger<ShopAnalyticsEvent>& logger_;
};

void ShopSceneInstaller(di::Container& container, bool withCamera) {
    container.Bind<ShopSceneController>().As<IShopSceneController>();
    container.Decorate<IShopSceneController, ShopSceneAnalyticsDecorator>();
    ItemViewInstaller(container, ItemViewUse::Shop);
    // Placed after the item view's bindings, so that the scene's masks come without the gifts
    // still to be earned.
    container.Decorate<IBrushingMaskLoader, MaskStock>();
    // Without permission none of the camera's parts are bound, and `hasCamera` tells the view to
    // do without them.
    if (withCamera) {
        Vantrel::CameraInstaller(container);
        Vantrel::FaceDetectionInstaller(container);
        CameraRestartInstaller(container);
    }
    BindAnalytics<ShopAnalyticsEvent>(container, ":/rewards/shop/analytics.json");
}

} // namespace

/// The shop around its `ItemView`: the price of the current item, and buying and equipping it.
class ShopScenePresenter : public engine::Node {
    Q_OBJECT
    /// The shop opens without the camera's permission too.
    ZORBEL_PROPERTY(bool, hasCamera)
    ZORBEL_PROPERTY(int, price)
    ZORBEL_PROPERTY(bool, buyable)
    ZORBEL_PROPERTY(bool, equippable)
    ZORBEL_PROPERTY(bool, equipped)

Q_SIGNALS:
    void backClicked();
    void buyClicked();
    void equipClicked();

    void purchaseSucceeded();
    void purchaseFailed();

private:
    void Install(di::Container& container) override {
        // Asked once and remembered, so that the bindings and what the view is told cannot
        // disagree.
        cameraAllowed_ = container.Resolve<Vantrel::ICameraPermission>().IsCameraPermissionGranted();
        ShopSceneInstaller(container, cameraAllowed_);
    }
    void Start() override { hasCamera.Set(cameraAllowed_); }

    void Created() override {
        // The wait is announced before anything is subscribed, so that items which are already
        // loaded cannot report ready ahead of it.
        loadingListener_->WaitForSceneToLoad();
        items_->WhenLoaded().Subscribe(Life(), [this] { loadingListener_->NotifyReady(); });
        items_->SelectedItems().Subscribe(Life(), [this](const ShopItem& item) { Present(item); });
        // Only notes the answer; the click handler below reads it once the purchase is through.
        items_->ItemBought().Subscribe(Life(), [this](bool bought) { bought_ = bought; });

        On(&ShopScenePresenter::backClicked, [this] { controller_->GoToPreviousScene(); });
        On(&ShopScenePresenter::buyClicked, [this] {
            // Cleared first, so that the success of an earlier purchase cannot pass for this one's
            // if no answer comes.
            bought_ = false;
            // A purchase that the phone could not keep was not refused for want of diamonds: the storage's popup says
            // what happened.
            if (storage_->Keeps(this, FamilyChange::Buy, [this] { items_->BuyItem(); }))
                Q_EMIT bought_ ? purchaseSucceeded() : purchaseFailed();
        });
        On(&ShopScenePresenter::equipClicked, [this] {
            storage_->Keeps(this, FamilyChange::Equip, [this] { items_->EquipCurrentItem(); });
            // Runs whether or not the change was kept, so the selected item is brought up to date
            // after a refusal too.
            items_->UpdateSelectedItem();
        });
    }

    // Exactly one of the three flags is true for any item: locked gives buyable, unlocked gives
    // equippable, unlocked and worn gives equipped. A locked item marked as equipped still counts
    // as buyable only. The price is set in every case, even for an item already owned.
    void Present(const ShopItem& item) {
        price.Set(item.itemDescriptor->Price());
        buyable.Set(!item.isUnlocked);
        equippable.Set(item.isUnlocked && !item.isEquipped);
        equipped.Set(item.isUnlocked && item.isEquipped);
    }

    engine::Injected<IShopSceneController> controller_{this};
    engine::Injected<IItemViewController> items_{this};
    engine::Injected<ILoadingListener> loadingListener_{this};
    engine::Injected<StorageFullNotice> storage_{this};
    bool cameraAllowed_ = false;
    // The answer to the latest purchase, which means something only between the click and the
    // signal it leads to.
    bool bought_ = false;
};
ZORBEL_QML_TYPE(ShopScenePresenter);

} // namespace Zorbel::Rewards

#include "ShopScene.moc"
