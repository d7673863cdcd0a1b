#pragma once

#include "core/navigation/GraphBuilders.h"
#include "core/navigation/NavigationRoot.h"
#include "core/navigation/StateMachines.h"
#include "core/scenes/ZorbelNavigation.h"

// What a scene with screens is wired with. Only its own source file needs this; its screens need IStateMachine.h.

namespace Zorbel {

template <class Screen>
using ScreenToBlueprintMap = std::map<Screen, engine::Blueprint>;

/// Shows each screen that the scene's machine asks for.
template <class Screen, class Event>
class ScreenNavigationPresenter {
public:
    ScreenNavigationPresenter(ScreenToBlueprintMap<Screen> blueprints,
                              ScreenNavigationStateMachine<Screen, Event>& machine, NavigationRoot& root)
        : blueprints_(std::move(blueprints)) {
        machine.OnScreenRequested().Subscribe(life_, [&, this](const ScreenTransition<Screen>& transition) {
            root.Show(data::EnumName(transition.LandingState), blueprints_[transition.LandingState],
                      transition.TransitionAnimation, transition.ExtraBindings);
            machine.SetLeaving(root.IsChanging());
        });
        root.TransitionToNextScreenFinished().Subscribe(life_, [&] { machine.SetLeaving(false); });
    }

private:
    ScreenToBlueprintMap<Screen> blueprints_;
    rx::Lifetime life_;
};

/// Turns a scene's exit screens into events of the app's machine.
template <class Screen, class Event>
class AbstractSceneExitHandler : public di::IInitializable {
public:
    AbstractSceneExitHandler(ZorbelNavigationStateMachine& scenes, ScreenNavigationStateMachine<Screen, Event>& screens)
        : scenes_(scenes), screens_(screens) {}

    void Initialize() override {
        ownScene_ = scenes_.CurrentState().Value();
        screens_.OnExit().Subscribe(life_, [this](Screen exit) { HandleExit(exit); });
    }

protected:
    virtual void HandleExit(Screen exit) = 0;

    /// An exit is reached only once, so its event is forced. False if a precondition refused it, or if the app has
    /// left this scene already.
    bool Leave(ZorbelNavigationEvents event, di::Installer extraBindings = {}) {
        return scenes_.CurrentState().Value() == ownScene_ && scenes_.ForceEvent(event, std::move(extraBindings));
    }

private:
    ZorbelNavigationStateMachine& scenes_;
    ScreenNavigationStateMachine<Screen, Event>& screens_;
    ZorbelNavigationScenes ownScene_{};
    rx::Lifetime life_;
};

/// Binds, in a scene's container, its `Graph`, its screen machine (also as `IStateMachine`) and the `NavigationRoot`
/// that stands in the scene's blueprint. The first screen is shown after everything else has been initialised.
template <class Graph>
void InstallScreenNavigation(di::Container& container, engine::Node& scene,
                             ScreenToBlueprintMap<typename Graph::State> blueprints) {
    using Screen = typename Graph::State;
    using Event = typename Graph::Event;
    auto* root = scene.Find<NavigationRoot>();
    if (!root)
        throw std::logic_error("A scene with screens needs a NavigationRoot");

    container.BindInstance(*root);
    container.Bind<Graph>().template As<ScreenStateGraph<Screen, Event>>();
    container.Bind<ScreenNavigationStateMachine<Screen, Event>>().template As<IStateMachine<Screen, Event>>().InitOrder(
        10);
    container.Bind<ScreenNavigationPresenter<Screen, Event>>(std::move(blueprints)).Eager();
}

} // namespace Zorbel
