/*
 * Relays the host's paused signal to two kinds of listener: controllers that act on leaving and
 * returning, and a stream of analytics records. `PauseNotifier` makes a record of each change, and
 * a subclass of `PauseLogger` decides what is done with it. Subscriptions are tied to a lifetime
 * member of the object that made them.
 */
#include "core/lifecycle/Background.h"

#include "core/analytics/AnalyticsService.h"
#include "foundation/camera/Camera.h"
#include "platform/host/Application.h"

namespace Zorbel {
namespace {

class BackFromBackground {
public:
    BackFromBackground(host::IApplication& application, std::vector<IBackFromBackgroundController*> controllers) {
        // The list moves into the callback because the constructor's argument is gone by the time
        // the signal fires. The pointers are only borrowed, so the controllers must outlive this
        // subscription.
        application.Paused().Subscribe(life_, [controllers = std::move(controllers)](bool paused) {
            for (auto* controller : controllers)
                paused ? controller->HandleGoingToBackground() : controller->HandleBackFromBackground();
        });
    }

private:
    rx::Lifetime life_;
};

class CameraRestartBackgroundController final : public IBackFromBackgroundController {
public:
    explicit CameraRestartBackgroundController(Vantrel::ICameraController& camera) : camera_(camera) {}

    void HandleGoingToBackground() override { camera_.StopCamera(); }
    void HandleBackFromBackground() override { camera_.StartFrontCamera(); }

private:
    Vantrel::ICameraController& camera_;
};

} // namespace

PauseNotifier::PauseNotifier(host::IApplication& application, ZorbelNavigationStateMachine& scenes,
                             const Vantrel::ScriptableDictionary<ZorbelNavigationScenes, QString>& sceneNames) {
    application.Paused().Subscribe(life_, [&, this](bool paused) {
        // The scene is read when the signal fires, not when the notifier is built. A scene missing
        // from the table still gives a record, with an empty name.
        events_.OnNext({.eventName = sceneNames.TryGetValue(scenes.CurrentState().Value()).value_or(QString()),
                        .action = paused ? "GoToBackground" : "GoToForeground"});
    });
}

PauseLogger::PauseLogger(PauseNotifier& notifier) {
    // Subscribed while the derived part is not yet built, so no event may arrive before
    // construction ends: the handler is pure virtual here.
    notifier.Events().Subscribe(life_, [this](const AnalyticsEvent& event) { AddSceneInfoToEvent(event); });
}

void GlobalPauseLogger::AddSceneInfoToEvent(AnalyticsEvent event) {
    analytics_.LogEvent(event);
}

void BackFromBackgroundInstaller(di::Container& container) {
    container.Bind<BackFromBackground>().Eager();
}

void CameraRestartInstaller(di::Container& container) {
    container.Bind<CameraRestartBackgroundController>().As<IBackFromBackgroundController>();
    BackFromBackgroundInstaller(container);
}

} // namespace Zorbel
