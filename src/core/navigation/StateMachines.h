#pragma once

#include "core/navigation/IStateMachine.h"
#include "core/navigation/Transitions.h"
#include "platform/engine/time/Clock.h"
#include "platform/rx/Subject.h"

namespace Zorbel {

/// Follows a graph and announces each change. The debounce keeps a double tap from making two.
template <class State, class Event, class Transition>
class NavigationStateMachine : public IStateMachine<State, Event>, public di::IInitializable {
public:
    using StateGraph = AbstractNavigationStateGraph<State, Event, Transition>;
    using IStateMachine<State, Event>::HandleEvent;

    bool HandleEvent(Event event, di::Installer extraBindings, bool forceEvent) override {
        return (forceEvent || CanTriggerNewEvent()) && ChangeState(event, std::move(extraBindings));
    }
    const rx::ReadOnlyReactiveProperty<State>& CurrentState() const override { return currentState_; }

    /// Gives the landing state of a change to an exit state, which nothing is shown for.
    rx::Observable<State> OnExit() const { return exit_; }

    /// Whoever carries out the changes says here whether the state that was left is still on the screen.
    void SetLeaving(bool leaving) { leaving_ = leaving; }

protected:
    NavigationStateMachine(const StateGraph& graph, const engine::Clock& clock)
        : graph_(graph), clock_(clock), currentState_(graph.DefaultState) {}

    virtual bool ChangeState(Event event, di::Installer extraBindings) {
        Take(graph_.GetStateTransition(currentState_.Value(), event), std::move(extraBindings));
        return true;
    }

    void Take(Transition transition, di::Installer extraBindings) {
        transition.ExtraBindings = std::move(extraBindings);
        currentState_.Set(transition.LandingState);
        if (std::ranges::count(graph_.ExitStates, transition.LandingState))
            exit_.OnNext(transition.LandingState);
        else
            requested_.OnNext(transition);
        RestartTimer();
    }

    void RestartTimer() { changedAt_ = clock_.Monotonic(); }

    const StateGraph& graph_;
    rx::Subject<Transition> requested_;

private:
    static constexpr std::chrono::milliseconds kDebounce{500};

    bool CanTriggerNewEvent() const {
        return changedAt_ && !leaving_ &&
               std::chrono::floor<std::chrono::milliseconds>(clock_.Monotonic() - *changedAt_) > kDebounce;
    }

    const engine::Clock& clock_;
    rx::ReactiveProperty<State> currentState_;
    rx::Subject<State> exit_;
    std::optional<engine::Clock::Duration> changedAt_;
    bool leaving_ = false;
};

/// Moves between the screens of one scene, beginning with the graph's default transition.
template <class Screen, class Event>
class ScreenNavigationStateMachine : public NavigationStateMachine<Screen, Event, ScreenTransition<Screen>> {
    using Base = NavigationStateMachine<Screen, Event, ScreenTransition<Screen>>;

public:
    ScreenNavigationStateMachine(const typename Base::StateGraph& graph, const engine::Clock& clock)
        : Base(graph, clock) {}

    void Initialize() override { this->ChangeState(this->graph_.DefaultTransition, {}); }
    rx::Observable<ScreenTransition<Screen>> OnScreenRequested() const { return this->requested_; }
};

/// Moves between scenes. An event that a precondition blocks is absorbed: the precondition has told the player why.
template <class Scene, class Event>
class SceneNavigationStateMachine : public NavigationStateMachine<Scene, Event, SceneTransition<Scene>> {
    using Base = NavigationStateMachine<Scene, Event, SceneTransition<Scene>>;

public:
    SceneNavigationStateMachine(const typename Base::StateGraph& graph, const engine::Clock& clock)
        : Base(graph, clock) {}

    void Initialize() override { this->RestartTimer(); }
    rx::Observable<SceneTransition<Scene>> OnSceneRequested() const { return this->requested_; }

    /// Enters a scene without asking the graph, as the app does its first.
    void StartAt(Scene scene, di::Installer extraBindings = {}) { this->Take({scene}, std::move(extraBindings)); }

protected:
    bool ChangeState(Event event, di::Installer extraBindings) override {
        try {
            return Base::ChangeState(event, std::move(extraBindings));
        } catch (const PreconditionException&) {
            return false;
        }
    }
};

} // namespace Zorbel
