#pragma once

#include "platform/data/Enum.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace Zorbel {

using Condition = std::function<bool()>;

inline Condition Not(Condition condition) {
    return [condition = std::move(condition)] { return !condition(); };
}

/// Every transition that the event could take is blocked by its landing state's precondition.
class PreconditionException : public std::runtime_error {
public:
    PreconditionException() : runtime_error("The landing state's precondition does not hold") {}
};

/// Which transition each event takes from each state. A `Transition` has a `LandingState` and an `IsValidCallback`.
template <class State, class Event, class Transition>
class NavigationGraph {
public:
    /// The candidates for each event, in the order in which they are tried.
    using TransitionMap = std::map<Event, std::vector<Transition>>;

    void Add(State from, TransitionMap transitions) {
        if (!graph_.emplace(from, std::move(transitions)).second)
            throw std::invalid_argument("Transitions declared twice for " + data::EnumName(from).toStdString());
    }

    void AddPreconditionForLandingState(State state, Condition precondition) {
        if (!preconditions_.emplace(state, std::move(precondition)).second)
            throw std::invalid_argument("Precondition declared twice for " + data::EnumName(state).toStdString());
    }

    /// The first candidate whose own condition and whose landing state's precondition both hold.
    const Transition& GetFirstValidTransition(State from, Event event) const {
        bool blocked = false;
        if (graph_.contains(from) && graph_.at(from).contains(event)) {
            for (const Transition& candidate : graph_.at(from).at(event)) {
                if (candidate.IsValidCallback && !candidate.IsValidCallback())
                    continue;
                const auto precondition = preconditions_.find(candidate.LandingState);
                if (precondition == preconditions_.end() || precondition->second())
                    return candidate;
                blocked = true;
            }
        }
        if (blocked)
            throw PreconditionException();
        throw std::out_of_range(
            ("No transition for " + data::EnumName(event) + " from " + data::EnumName(from)).toStdString());
    }

private:
    std::map<State, TransitionMap> graph_;
    std::map<State, Condition> preconditions_;
};

/// A graph, where it starts and where it ends. A concrete graph fills `ValidNavigation` in its constructor.
template <class StateEnum, class EventEnum, class Transition>
class AbstractNavigationStateGraph {
public:
    using State = StateEnum;
    using Event = EventEnum;

    virtual ~AbstractNavigationStateGraph() = default;

    const Transition& GetStateTransition(State from, Event event) const {
        return ValidNavigation.GetFirstValidTransition(from, event);
    }

    const State DefaultState;
    const Event DefaultTransition;
    const std::vector<State> ExitStates;

protected:
    AbstractNavigationStateGraph(State defaultState, Event defaultTransition, std::vector<State> exitStates)
        : DefaultState(defaultState), DefaultTransition(defaultTransition), ExitStates(std::move(exitStates)) {}

    NavigationGraph<State, Event, Transition> ValidNavigation;
};

} // namespace Zorbel
