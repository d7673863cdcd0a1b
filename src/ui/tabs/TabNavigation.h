#pragma once

#include "core/analytics/AnalyticsEventLogger.h"
#include "core/navigation/IStateMachine.h"
#include "platform/data/Enum.h"

namespace Zorbel {

/// A scene's screens as its tabs see them: blueprints name states and events by their enumerators.
class ITabNavigation {
public:
    virtual ~ITabNavigation() = default;

    virtual rx::Observable<QString> CurrentState() const = 0;
    /// Logs `analyticsEvent`, if one is named, whether or not the machine moves.
    virtual void SwitchTab(const QString& transition, const QString& analyticsEvent) = 0;
};

/// Turns those names into a machine's and a logger's own enumerations.
template <class State, class Transition, class Logged>
class TabNavigation final : public ITabNavigation {
public:
    TabNavigation(IStateMachine<State, Transition>& machine, IAnalyticsEventLogger<Logged>& eventLogger)
        : machine_(machine), eventLogger_(eventLogger) {}

    rx::Observable<QString> CurrentState() const override {
        return machine_.CurrentState().Select([](State state) { return data::EnumName(state); });
    }

    void SwitchTab(const QString& transition, const QString& analyticsEvent) override {
        machine_.HandleEvent(Named<Transition>(transition));
        if (!analyticsEvent.isEmpty())
            eventLogger_.LogEvent(Named<Logged>(analyticsEvent));
    }

private:
    template <class Enum>
    static Enum Named(const QString& name) {
        const auto value = data::EnumFromName<Enum>(name);
        return value ? *value : throw std::invalid_argument("A tab names the unknown event " + name.toStdString());
    }

    IStateMachine<State, Transition>& machine_;
    IAnalyticsEventLogger<Logged>& eventLogger_;
};

/// For a scene that has `NavigationTab`s.
template <class State, class Transition, class Logged>
void BindTabs(di::Container& container) {
    container.Bind<TabNavigation<State, Transition, Logged>>().template As<ITabNavigation>();
}

} // namespace Zorbel
