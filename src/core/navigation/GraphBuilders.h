/*
 * Declares a navigation graph as one chain of calls. `From...` opens the map of one state, `When`
 * starts a candidate for an event, `GoTo` or `Add` files it, `Then` moves the map into the graph,
 * and `Build` hands the graph over. The shared base gets the concrete builder as a template
 * argument, so it can call that builder's `Make` and return its type.
 */
#pragma once

#include "core/navigation/Transitions.h"

namespace Zorbel {

/// The chain that both builders share: `From...(state).When(event, condition).GoTo(landing)...Then()`.
template <class Builder, class State, class Event, class Transition>
class NavigationGraphBuilder {
public:
    using Graph = NavigationGraph<State, Event, Transition>;

    /// The transitions that leave one state.
    class [[nodiscard]] TransitionMapBuilder {
    public:
        /// One event of that state.
        struct [[nodiscard]] SingleTransitionBuilder {
            // In a chain this refers to a temporary that lives until the end of the full
            // expression, so the chain must reach `Then` within the same one.
            TransitionMapBuilder& parent;
            Event event;
            Condition condition;

            TransitionMapBuilder& GoTo(State landing) { return Add(parent.builder_.Make(landing)); }
            TransitionMapBuilder& GoTo(State landing, const ScreenTransitionAnimation& animation) {
                // `SceneTransition` has no such member. Scene graphs still compile, because a
                // template's member is instantiated only where it is called.
                return Add({.LandingState = landing, .TransitionAnimation = animation});
            }
            TransitionMapBuilder& Add(Transition transition) {
                // Replaces whatever callback the given transition carried; the condition comes
                // from `When` alone.
                transition.IsValidCallback = std::move(condition);
                // Appending keeps the order of declaration, which is the order in which the graph
                // tries the candidates. Repeating `When` for an event therefore adds a fallback.
                parent.transitions_[event].push_back(std::move(transition));
                return parent;
            }
        };

        TransitionMapBuilder(Builder& builder, State from) : builder_(builder), from_(from) {}

        SingleTransitionBuilder When(Event event, Condition condition = {}) {
            return {*this, event, std::move(condition)};
        }
        Builder& Then() {
            // The graph throws if `from_` already has a map, so all events of a state belong in
            // one chain.
            builder_.graph_.Add(from_, std::move(transitions_));
            return builder_;
        }

    private:
        Builder& builder_;
        State from_;
        typename Graph::TransitionMap transitions_;
    };

    Builder& PreconditionForGoingTo(State landing, Condition precondition) {
        graph_.AddPreconditionForLandingState(landing, std::move(precondition));
        return static_cast<Builder&>(*this);
    }
    // Moves the graph out, so it comes last.
    Graph Build() { return std::move(graph_); }

private:
    Graph graph_;
};

template <class Screen, class Event>
class ScreenNavigationGraphBuilder : public NavigationGraphBuilder<ScreenNavigationGraphBuilder<Screen, Event>, Screen,
                                                                   Event, ScreenTransition<Screen>> {
public:
    auto FromScreen(Screen screen) {
        return typename ScreenNavigationGraphBuilder::TransitionMapBuilder(*this, screen);
    }
    ScreenTransition<Screen> Make(Screen landing) const { return {landing}; }
};

template <class Scene, class Event>
class SceneNavigationGraphBuilder
    : public NavigationGraphBuilder<SceneNavigationGraphBuilder<Scene, Event>, Scene, Event, SceneTransition<Scene>> {
public:
    auto FromScene(Scene scene) { return typename SceneNavigationGraphBuilder::TransitionMapBuilder(*this, scene); }

    /// Holds for the transitions declared after it.
    SceneNavigationGraphBuilder& TransitionBeforeGoingTo(Scene landing, TransitionType type) {
        // `emplace` keeps the first type given for a scene; a later call for the same one changes
        // nothing.
        covers_.emplace(landing, type);
        return *this;
    }
    SceneTransition<Scene> Make(Scene landing) const {
        // Reads the covers at the moment of `GoTo`, so a transition made earlier stays without
        // one. The callback is left empty for `Add` to fill.
        return {landing, {}, covers_.contains(landing) ? std::optional(covers_.at(landing)) : std::nullopt};
    }

private:
    std::map<Scene, TransitionType> covers_;
};

/// The base of a scene's graph of screens.
template <class Screen, class Event>
using ScreenStateGraph = AbstractNavigationStateGraph<Screen, Event, ScreenTransition<Screen>>;

} // namespace Zorbel
