#pragma once

#include "core/analytics/AnalyticsBindings.h"
#include "core/navigation/StateMachines.h"

namespace Zorbel {

/// The name under which each screen or scene is logged. One without a name, or with a blank one, is not logged.
template <class State>
using AnalyticsScreenMap = Vantrel::ScriptableDictionary<State, QString>;

/// Logs where each of a machine's changes lands.
template <class State>
class NavigationLogger {
protected:
    template <class Transition>
    NavigationLogger(const rx::Observable<Transition>& requests, IAnalyticsService& service,
                     const AnalyticsScreenMap<State>& names) {
        requests.Subscribe(lifetime_, [&](const Transition& transition) {
            const QString name = names.TryGetValue(transition.LandingState).value_or(QString());
            if (!name.trimmed().isEmpty())
                service.LogScreen(name);
        });
    }

private:
    rx::Lifetime lifetime_;
};

template <class Screen, class Event>
class AnalyticsScreensLogger : NavigationLogger<Screen> {
public:
    AnalyticsScreensLogger(ScreenNavigationStateMachine<Screen, Event>& machine, IAnalyticsService& service,
                           AnalyticsScreenMap<Screen>& names)
        : NavigationLogger<Screen>(machine.OnScreenRequested(), service, names) {}
};

template <class Scene, class Event>
class AnalyticsSceneLogger : NavigationLogger<Scene> {
public:
    AnalyticsSceneLogger(SceneNavigationStateMachine<Scene, Event>& machine, IAnalyticsService& service,
                         AnalyticsScreenMap<Scene>& names)
        : NavigationLogger<Scene>(machine.OnSceneRequested(), service, names) {}
};

/// Logs a scene's screens under the names in the member "screens" of its analytics.json.
template <data::NamedEnum Screen, class Event>
void BindScreenAnalytics(di::Container& container, const QString& resource) {
    container.BindValue(Vantrel::LoadTable<AnalyticsScreenMap<Screen>>(resource, "screens"));
    container.Bind<AnalyticsScreensLogger<Screen, Event>>().Eager();
}

/// The same for the app's scenes, from the member "scenes".
template <data::NamedEnum Scene, class Event>
void BindSceneAnalytics(di::Container& container, const QString& resource) {
    container.BindValue(Vantrel::LoadTable<AnalyticsScreenMap<Scene>>(resource, "scenes"));
    container.Bind<AnalyticsSceneLogger<Scene, Event>>().Eager();
}

} // namespace Zorbel
