#pragma once

#include "core/analytics/AnalyticsEvent.h"
#include "core/scenes/ZorbelNavigation.h"
#include "foundation/tables/ScriptableDictionary.h"
#include "platform/rx/Subject.h"

namespace host {
class IApplication;
}

namespace Zorbel {

class IAnalyticsService;

/// Tells, as analytics records named after the scene, when the app goes to the background and comes back.
class PauseNotifier {
public:
    PauseNotifier(host::IApplication& application, ZorbelNavigationStateMachine& scenes,
                  const Vantrel::ScriptableDictionary<ZorbelNavigationScenes, QString>& sceneNames);

    rx::Observable<AnalyticsEvent> Events() const { return events_; }

private:
    rx::Subject<AnalyticsEvent> events_;
    rx::Lifetime life_;
};

/// The base of those who log these records, with what they know of their scene. Bind one eagerly.
class PauseLogger {
public:
    explicit PauseLogger(PauseNotifier& notifier);
    virtual ~PauseLogger() = default;

protected:
    virtual void AddSceneInfoToEvent(AnalyticsEvent event) = 0;

private:
    rx::Lifetime life_;
};

/// Logs them as they are, in every scene.
class GlobalPauseLogger final : public PauseLogger {
public:
    GlobalPauseLogger(PauseNotifier& notifier, IAnalyticsService& analytics)
        : PauseLogger(notifier), analytics_(analytics) {}

private:
    void AddSceneInfoToEvent(AnalyticsEvent event) override;

    IAnalyticsService& analytics_;
};

class IBackFromBackgroundController {
public:
    virtual ~IBackFromBackgroundController() = default;
    virtual void HandleGoingToBackground() = 0;
    virtual void HandleBackFromBackground() = 0;
};

/// Has every `IBackFromBackgroundController` that `container` offers told of the background, in binding order.
void BackFromBackgroundInstaller(di::Container& container);

/// The same, with a controller that stops the camera in the background and restarts it on return.
void CameraRestartInstaller(di::Container& container);

} // namespace Zorbel
