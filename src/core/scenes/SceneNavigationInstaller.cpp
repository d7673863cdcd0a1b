/*
 * Wires scene navigation into the app's container. The conditions feed the state graph, the graph
 * feeds the machine, and the presenter listens to the machine and loads what it asks for. Beside
 * that chain stand two objects that work through their constructors alone: one leads to the
 * onboarding after a logout, the other sets the drag distance. The conditions ask their services
 * at each call, so a toggle or permission that changes later counts at the next event.
 */
#include "core/scenes/SceneNavigationInstaller.h"

#include "backend/session/IAccountConnectionService.h"
#include "core/analytics/AnalyticsBindings.h"
#include "core/analytics/NavigationAnalytics.h"
#include "core/lifecycle/Background.h"
#include "core/lifecycle/GlobalAnalyticsEvent.h"
#include "core/permissions/PermissionHandler.h"
#include "core/popups/PopupFactory.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "foundation/preferences/Toggles.h"
#include "platform/host/Device.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace Zorbel {
namespace {

constexpr auto kAnalytics = ":/core/scenes/analytics.json";

// The lambdas hold references to the services, not their answers. The local names end with this
// function, but the services behind them must outlive the graph that copies these conditions.
std::unique_ptr<SceneNavigationConditions> MakeConditions(di::Container& container) {
    auto& connection = container.Resolve<Vantrel::IAccountConnectionService>();
    auto& progress = container.Resolve<IReactiveGameProgressRepository>();
    auto& firstBrushing = container.Resolve<Vantrel::FirstBrushingToggle>();
    auto& newTutorial = container.Resolve<Vantrel::NewTutorialToggle>();
    auto& permissions = container.Resolve<PermissionHandler>();
    return std::make_unique<SceneNavigationConditions>(
        SceneNavigationConditions{.HasAccount = [&] { return connection.CurrentAccount().Value() != nullptr; },
                                  .FirstBrushing = [&] { return !progress.Fetch().HasAlreadyPlayedAGame(); },
                                  .FirstBrushingEnabled = [&] { return firstBrushing.Enabled(); },
                                  .NewTutorialEnabled = [&] { return newTutorial.Enabled(); },
                                  .HasCameraPermission = [&] { return permissions.HasCameraPermission(); },
                                  .HasGalleryPermission = [&] { return permissions.HasGalleryPermission(); }});
}

/// Leads to the onboarding after a logout, wherever it happens. The start-up finds its own way there once the
/// downloads have settled.
class LogoutNavigation {
public:
    LogoutNavigation(ZorbelNavigationStateMachine& scenes, Vantrel::IAccountConnectionService& connection) {
        // The first value delivered is dropped, so only a later change of account can lead away
        // from the scene.
        connection.CurrentAccount().Skip(1).Subscribe(life_, [&scenes](const Vantrel::AccountPtr& account) {
            const auto scene = scenes.CurrentState().Value();
            // The graph gives these two scenes no `GoToOnboarding` move, so the event is not sent
            // from them.
            if (!account && scene != ZorbelNavigationScenes::Startup && scene != ZorbelNavigationScenes::Onboarding)
                scenes.ForceEvent(ZorbelNavigationEvents::GoToOnboarding);
        });
    }

private:
    rx::Lifetime life_;
};

/// Makes a finger move the same distance on any screen before its touch counts as a drag.
class DragThresholdAdjuster {
public:
    explicit DragThresholdAdjuster(const host::IDevice& device) {
        // Scales 10 by the density over 160: at 320 dpi the distance is 20, while at 120 dpi 7.5
        // is cut to 7 and the minimum of 10 holds.
        const int scaled = static_cast<int>(device.Dpi() * kBaseThreshold / kReferenceDpi);
        QGuiApplication::styleHints()->setStartDragDistance(std::max(kBaseThreshold, scaled));
    }

private:
    static constexpr int kBaseThreshold = 10;
    static constexpr float kReferenceDpi = 160;
};

} // namespace

void SceneNavigationInstaller(di::Container& container, SceneNavigationMap scenes) {
    container.BindFactory<SceneNavigationConditions>(MakeConditions);
    container.Bind<SceneStateGraph>().As<ZorbelSceneMachine::StateGraph>();
    container.Bind<ZorbelSceneMachine>().As<ZorbelNavigationStateMachine>();
    container.BindValue(std::move(scenes));
    // Eager, because the presenter subscribes to the machine in its constructor and would miss a
    // scene requested before it was made.
    container.Bind<SceneNavigationPresenter>().As<ILoadingListener, IEmptySceneListener>().Eager();
    // This and the adjuster below are bound under no interface and act on construction, so they
    // are made without waiting to be resolved.
    container.Bind<LogoutNavigation>().Eager();
    container.Bind<DragThresholdAdjuster>().Eager();

    BindAnalytics<GlobalAnalyticsEvent>(container, kAnalytics);
    BindSceneAnalytics<ZorbelNavigationScenes, ZorbelNavigationEvents>(container, kAnalytics);
    container.Bind<PauseNotifier>();
    container.Bind<GlobalPauseLogger>().Eager();

    container.Bind<PopupFactory>().As<IPopupFactory>();
    container.Bind<PermissionHandler>();
}

} // namespace Zorbel
