/*
 * Sets up the island scene for one world: its screen graph, its analytics, its controllers and its
 * backdrop. Install fills the container from which the screens draw their dependencies, and
 * Created asks for the clouds to stay and loads the scenery. Events move through the graph from
 * island to gear and back, and arriving at Exit makes the exit handler leave the scene for home.
 * Analytics for events and for screens come from the same JSON resource.
 */
#include "core/analytics/NavigationAnalytics.h"
#include "core/assets/AssetLoader.h"
#include "core/lifecycle/Background.h"
#include "core/navigation/ScreenNavigation.h"
#include "core/sound/SoundManager.h"
#include "core/worlds/IWorldDescriptor.h"
#include "worldmap/island/DetailedIslandController.h"
#include "worldmap/island/DetailedWorldmap.h"
#include "worldmap/island/LevelPathController.h"
#include "worldmap/masks/MaskSelectionController.h"

namespace Zorbel::WorldMap {
namespace {

using Screens = DetailedWorldmapScreens;
using Events = DetailedWorldmapEvents;

constexpr char kAnalytics[] = ":/worldmap/island/analytics.json";

// Back depends on the screen: from the gear it returns to the island, from the island it leads to
// Exit, which ends the scene.
struct DetailedWorldmapStateGraph : ScreenStateGraph<Screens, Events> {
    DetailedWorldmapStateGraph() : AbstractNavigationStateGraph(Screens::None, Events::Initialize, {Screens::Exit}) {
        using enum DetailedWorldmapScreens;
        // Used just for the first entry; the return from the gear names no animation of its own.
        const ScreenTransitionAnimation zoom{.LandingAnimationType = ScreenAnimationType::Zoom,
                                             .AnimationBeforeChangingState = false};
        // clang-format off
        ValidNavigation = ScreenNavigationGraphBuilder<Screens, Events>()
            .FromScreen(None)
                .When(Events::Initialize).GoTo(DetailedIslands, zoom).Then()
            .FromScreen(DetailedIslands)
                .When(Events::GoToSelectYourGear).GoTo(SelectYourGear)
                .When(Events::Back).GoTo(Exit).Then()
            .FromScreen(SelectYourGear)
                .When(Events::Back).GoTo(DetailedIslands).Then()
            .Build();
        // clang-format on
    }
};

class DetailedWorldmapNavigationExitHandler final : public AbstractSceneExitHandler<Screens, Events> {
public:
    using AbstractSceneExitHandler::AbstractSceneExitHandler;

private:
    void HandleExit(Screens) override { Leave(ZorbelNavigationEvents::GoToHome); }
};

class DetailedWorldmapPauseLogger final : public PauseLogger {
public:
    DetailedWorldmapPauseLogger(PauseNotifier& notifier, const IWorldDescriptor& world,
                                DetailedWorldmapEventLogger& logger)
        : PauseLogger(notifier), world_(world), logger_(logger) {}

private:
    void AddSceneInfoToEvent(AnalyticsEvent event) override {
        // The event is a copy, so the suffix does not reach the caller's: an event named Pause in
        // a world X is logged as Pause_X.
        event.eventName += '_' + world_.Id();
        logger_.LogEvent(event);
    }

    const IWorldDescriptor& world_;
    DetailedWorldmapEventLogger& logger_;
};

} // namespace

/// The root of the scene of one `IWorldDescriptor`. It holds the clouds, which the island screen releases.
class DetailedWorldmapSceneInstaller : public engine::Node {
    Q_OBJECT
    /// The world's `WorldBackdrop` look, which shows behind the screens.
    ZORBEL_PROPERTY(QVariantMap, look)

    void Install(di::Container& container) override {
        InstallScreenNavigation<DetailedWorldmapStateGraph>(
            container, *this,
            {{Screens::DetailedIslands, "worldmap/island/DetailedIslandScreen.qml"},
             {Screens::SelectYourGear, "worldmap/gear/SelectYourGearScreen.qml"}});
        container.Bind<DetailedWorldmapNavigationExitHandler>();
        BindAnalytics<DetailedWorldmapAnalyticsEvent>(container, kAnalytics);
        BindScreenAnalytics<Screens, Events>(container, kAnalytics);
        // Eager, because it works by listening to the notifier and would otherwise be made only if
        // something asked for it.
        container.Bind<DetailedWorldmapPauseLogger>().Eager();
        container.Bind<LevelPathController>();
        MaskSelectionInstaller(container);
        DetailedIslandControllerInstaller(container);
    }

    void Created() override {
        // The matching NotifyReady is called by the island screen once its own asset has answered,
        // so the clouds do not wait for the backdrop loaded here.
        loadingListener_->WaitForSceneToLoad();
        scenery_->LoadAsset(world_->BrushingSceneAssets()).Subscribe(Life(), [this](const BrushingSceneAssets* assets) {
            // Without assets the scene still opens, with the menu sound and with look left as it
            // was.
            soundManager_->PlayBackgroundSound(assets ? assets->worldMusic : "menu");
            if (assets)
                look.Set(assets->background.fields);
        });
    }

    engine::Injected<IWorldDescriptor> world_{this};
    engine::Injected<ILoadingListener> loadingListener_{this};
    engine::Injected<IAssetLoaderT<BrushingSceneAssets>> scenery_{this};
    engine::Injected<ISoundManager> soundManager_{this};
};
ZORBEL_QML_TYPE(DetailedWorldmapSceneInstaller);

} // namespace Zorbel::WorldMap

#include "DetailedWorldmapScene.moc"
