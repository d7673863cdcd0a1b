#pragma once

#include "platform/di/Container.h"
#include "platform/rx/ReactiveProperty.h"

namespace Zorbel {

/// A navigation machine as features see it: the app's over scenes, or a scene's over its screens.
template <class State, class Event>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    /// Moves on and tells whether it did. Unless forced, an event is dropped within 500 ms of the last change and while
    /// what that change left is still on the screen. An event that the graph does not list is an error.
    virtual bool HandleEvent(Event event, di::Installer extraBindings, bool forceEvent) = 0;
    virtual const rx::ReadOnlyReactiveProperty<State>& CurrentState() const = 0;

    /// For what the player does, and may do again.
    bool HandleEvent(Event event, di::Installer extraBindings = {}) {
        return HandleEvent(event, std::move(extraBindings), false);
    }
    /// For what is sent only once, because some work has finished.
    bool ForceEvent(Event event, di::Installer extraBindings = {}) {
        return HandleEvent(event, std::move(extraBindings), true);
    }
};

} // namespace Zorbel
