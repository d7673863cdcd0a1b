/*
 * Assembles the photo booth's scene and handles the way out of it. The installer works out where
 * the booth opens and binds the model, the two selector controllers and the camera into the
 * scene's container. The exit is a node of its own that binds its own controller. A click there
 * goes through the controller to the progress, then to the analytics and at last to the
 * navigation.
 */
#include "core/analytics/AnalyticsBindings.h"
#include "core/analytics/AnalyticsEventEmitter.h"
#include "core/assets/ContentInstallers.h"
#include "core/assets/GameContent.h"
#include "core/items/MaskUnlockedComputer.h"
#include "core/lifecycle/Background.h"
#include "core/lifecycle/GlobalAnalyticsEvent.h"
#include "core/progress/ReactiveGameProgress.h"
#include "core/scenes/ZorbelNavigation.h"
#include "core/worlds/WorldListLoader.h"
#include "foundation/camera/CameraInstallers.h"
#include "foundation/preferences/Toggles.h"
#include "platform/engine/nodes/Node.h"
#include "platform/engine/nodes/QmlType.h"
#include "rewards/photobooth/SelectedMaskModel.h"
#include "rewards/photobooth/SelectorControllers.h"
#include "rewards/photobooth/ShopPhotoBoothAnalyticsEvent.h"

namespace Zorbel::Rewards {
namespace {

// A special season wins over the last unlocked mask, which is then not even looked up. With
// neither of them both fields stay empty, and the model falls back to the first mask of the first
// world.
FirstSelection FirstSelectionIn(di::Container& scene) {
    auto& season = scene.Resolve<Vantrel::AppSeasonToggle>();
    if (!season.IsNormalSeason())
        return {.seasonWorldId = scene.Resolve<GameContent>().SeasonWorld(season.Season().Value()).Id()};

    // A copy, so that the list does not depend on how long the progress snapshot lives. Its last
    // entry is the one used: of a, b and c it is c.
    const Identifiers gifts = scene.Resolve<ReactiveGameProgress>().ToGameProgress().unlockedMasks;
    return gifts.empty() ? FirstSelection() : FirstSelection{.lastOfferedMask = gifts.back()};
}

} // namespace

/// The root of the photo booth.
class ShopActivityInstaller : public engine::Node {
    Q_OBJECT

    void Install(di::Container& container) override {
        BindAnalytics<ShopPhotoBoothAnalyticsEvent>(container, ":/rewards/photobooth/analytics.json");
        MaskWorldListInstaller(container);
        // `FirstSelectionIn` runs right here and not when the model is first needed, so the
        // season, the content and the progress must be resolvable by now. What is unlocked later
        // does not change where the booth opens.
        container.Bind<SelectedMaskModel>(FirstSelectionIn(container)).As<IMaskSelector>();
        container.Bind<MaskSelectorController>();
        container.Bind<WorldSelectorController>();
        Vantrel::CameraInstaller(container);
        Vantrel::FaceDetectionInstaller(container);
        CameraRestartInstaller(container);
    }
};
ZORBEL_QML_TYPE(ShopActivityInstaller);

/// Leaves the photo booth, after which no mask counts as new in it.
class BackFromShopController final : public IAnalyticsEventEmitter<GlobalAnalyticsEvent> {
public:
    BackFromShopController(ZorbelNavigationStateMachine& scenes, const IMaskUnlockedComputer& maskRules,
                           ReactiveGameProgress& progress)
        : scenes_(scenes), maskRules_(maskRules), progress_(progress) {}

    void OnHomeClicked() { Leave(GlobalAnalyticsEvent::ScreenEngagement_GoToHome, ZorbelNavigationEvents::GoToHome); }
    void OnBackClicked() {
        Leave(GlobalAnalyticsEvent::ScreenEngagement_GoToWorldMap, ZorbelNavigationEvents::GoToWorldMap);
    }
    rx::Observable<GlobalAnalyticsEvent> AnalyticsEventOccurred() const override { return events_; }

private:
    // The scene change comes last, so that the marks and the record are made before the booth is
    // left. Masks that were never scrolled to are marked as well.
    void Leave(GlobalAnalyticsEvent record, ZorbelNavigationEvents exit) {
        maskRules_.SeeAllMasksShop(progress_);
        events_.OnNext(record);
        scenes_.HandleEvent(exit);
    }

    ZorbelNavigationStateMachine& scenes_;
    const IMaskUnlockedComputer& maskRules_;
    ReactiveGameProgress& progress_;
    rx::Subject<GlobalAnalyticsEvent> events_;
};

/// The way out: back to the map if the booth is in the map's menu, and else home.
class BackFromShopPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, leadsToMap)

Q_SIGNALS:
    void clicked();

private:
    void Install(di::Container& container) override {
        container.Bind<BackFromShopController>().As<IAnalyticsEventEmitter<GlobalAnalyticsEvent>>();
        // No node here injects the logger, so it is created eagerly. Otherwise it might not be
        // listening when the controller emits.
        container.Bind<AnalyticsEventsLogger<GlobalAnalyticsEvent>>().Eager();
    }
    void Created() override {
        // Read once, when the node is created. The click looks at the property and not at the
        // toggle, so it leads where the property says.
        leadsToMap.Set(worldmapMenuToggle_->Enabled());
        On(&BackFromShopPresenter::clicked,
           [this] { leadsToMap() ? controller_->OnBackClicked() : controller_->OnHomeClicked(); });
    }

    engine::Injected<BackFromShopController> controller_{this};
    engine::Injected<Vantrel::WorldmapMenuToggle> worldmapMenuToggle_{this};
};
ZORBEL_QML_TYPE(BackFromShopPresenter);

} // namespace Zorbel::Rewards

#include "ShopPhotoboothScene.moc"
