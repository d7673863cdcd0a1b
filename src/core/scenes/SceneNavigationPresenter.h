#pragma once

#include "core/navigation/NavigationRoot.h"
#include "core/scenes/SceneStateGraph.h"
#include "platform/engine/nodes/Blueprint.h"

namespace engine {
class Scenes;
}

namespace Zorbel {

/// The blueprint of each scene.
using SceneNavigationMap = std::map<ZorbelNavigationScenes, engine::Blueprint>;

/// Binds what every scene has one of its own of. It is optional.
using EverySceneInstaller = std::function<void(ZorbelNavigationScenes, di::Container&)>;

/// Carries out the scene machine's changes, at once or behind the clouds. A scene that could not be made, or that has
/// nothing to show, takes the child home.
class SceneNavigationPresenter : public ILoadingListener, public IEmptySceneListener {
public:
    SceneNavigationPresenter(ZorbelSceneMachine& machine, const SceneNavigationMap& sceneMap, engine::Scenes& scenes,
                             const EverySceneInstaller* everyScene);

    void WaitForSceneToLoad() override { awaitingLoadingConfirmation_ = true; }
    void NotifyReady() override;
    void NotifyNothingToShow() override { LeaveFailedScene(); }

    /// From the request of a change until its scene is in plain view.
    bool IsChanging() const { return phase_ != Phase::Idle; }

private:
    enum class Phase { Idle, Replacing, Covering, LoadingBehind, Covered, Clearing };

    void LoadScene(const ZorbelSceneTransition& transition);
    void LoadSceneWithoutTransitionScreen();
    void ShowTransitionScreen();
    void ChangeSceneAfterTransitionReady();
    void HideTransitionScreen();
    /// All but the clouds.
    void EnableScenes(bool enabled);
    bool LeaveFailedScene();
    engine::Blueprint LandingBlueprint() const;
    di::Installer TakeLandingBindings();

    ZorbelSceneMachine& machine_;
    const SceneNavigationMap& sceneMap_;
    engine::Scenes& scenes_;
    const EverySceneInstaller* everyScene_;
    ZorbelSceneTransition sceneTransition_;
    Phase phase_ = Phase::Idle;
    bool awaitingLoadingConfirmation_ = false;
    rx::Lifetime clouds_;
    rx::Lifetime life_;
};

} // namespace Zorbel
