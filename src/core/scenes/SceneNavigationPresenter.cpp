/*
 * Turns each transition requested by the machine into scene loads, either replacing everything at
 * once or swapping scenes behind an overlay of clouds. Behind the clouds, `phase_` runs from
 * Covering through LoadingBehind and Covered to Clearing, and back to Idle when the animation
 * ends. The animator's events, the load callbacks and `NotifyReady` each push it one step on. A
 * new request can arrive in any phase, so `sceneTransition_` holds the latest one and late
 * callbacks check that they still apply.
 */
#include "core/scenes/SceneNavigationPresenter.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/stage/Scenes.h"

#include <stdexcept>

namespace Zorbel {
namespace {

constexpr char kClouds[] = "core/scenes/CloudingScene.qml";

} // namespace

SceneNavigationPresenter::SceneNavigationPresenter(ZorbelSceneMachine& machine, const SceneNavigationMap& sceneMap,
                                                   engine::Scenes& scenes, const EverySceneInstaller* everyScene)
    : machine_(machine), sceneMap_(sceneMap), scenes_(scenes), everyScene_(everyScene) {
    machine.OnSceneRequested().Subscribe(life_, [this](const auto& transition) { LoadScene(transition); });
}

// If the landing scene reports before its load has ended, only the flag is cleared and the load
// callback lifts the clouds. In the Covered phase the clouds are waiting for this call, so it
// lifts them itself.
void SceneNavigationPresenter::NotifyReady() {
    awaitingLoadingConfirmation_ = false;
    if (phase_ == Phase::Covered)
        HideTransitionScreen();
}

void SceneNavigationPresenter::LoadScene(const ZorbelSceneTransition& transition) {
    sceneTransition_ = transition;
    machine_.SetLeaving(true);
    EnableScenes(false);
    scenes_.Prepare(LandingBlueprint());

    if (!transition.RequiresTransition())
        return LoadSceneWithoutTransitionScreen();
    // With the screen already covered, the new scene is swapped in directly. While the clouds are
    // still closing nothing is started: if WorldMap is requested after Home in that time, the
    // animator's event later loads WorldMap alone, from `sceneTransition_`.
    if (phase_ == Phase::Covered || phase_ == Phase::LoadingBehind)
        ChangeSceneAfterTransitionReady();
    else if (phase_ != Phase::Covering)
        ShowTransitionScreen();
}

void SceneNavigationPresenter::LoadSceneWithoutTransitionScreen() {
    phase_ = Phase::Replacing;
    clouds_.Clear();
    scenes_.Load(LandingBlueprint(), engine::Scenes::Mode::Single, TakeLandingBindings(), [this](bool loaded) {
        // A change behind the clouds that began in the meantime has moved the phase on, and this
        // result must not reset it.
        if (phase_ != Phase::Replacing)
            return;
        // The phase and the leaving mark are settled before `LeaveFailedScene`, since that may
        // start a new change which sets both again.
        phase_ = Phase::Idle;
        machine_.SetLeaving(false);
        if (!loaded)
            LeaveFailedScene();
    });
}

void SceneNavigationPresenter::ShowTransitionScreen() {
    phase_ = Phase::Covering;
    clouds_.Clear();
    // Pending loads are dropped, and clouds still clearing from an earlier change are removed, so
    // that the animation starts afresh.
    scenes_.CancelLoads();
    scenes_.Unload(kClouds);
    scenes_.Load(kClouds, engine::Scenes::Mode::Additive, {}, [this](bool) {
        auto* animator = scenes_.RootOf(kClouds)->Find<engine::Animator>();
        animator->Events().Subscribe(clouds_, [this](const QString& event) {
            if (event == "UnloadPreviousScene") {
                ChangeSceneAfterTransitionReady();
            } else if (event == "AnimationEnded") {
                phase_ = Phase::Idle;
                scenes_.Unload(kClouds);
                EnableScenes(true);
            }
        });
    });
}

void SceneNavigationPresenter::ChangeSceneAfterTransitionReady() {
    phase_ = Phase::LoadingBehind;
    // A hold taken by an earlier landing scene must not keep the clouds over this one.
    awaitingLoadingConfirmation_ = false;
    scenes_.CancelLoads();
    for (const auto& scene : scenes_.Loaded()) {
        if (scene != kClouds)
            scenes_.Unload(scene);
    }
    // What the renderer then compiles again, and the making of the scene, happen while the clouds cover the screen.
    scenes_.CoverNextLoad();
    // Additive, so that the clouds stay loaded above the new scene.
    scenes_.Load(LandingBlueprint(), engine::Scenes::Mode::Additive, TakeLandingBindings(),
                 [this, landing = sceneTransition_.LandingState](bool loaded) {
                     if (landing != sceneTransition_.LandingState)
                         return; // The scene moved on while it was being made.
                     phase_ = Phase::Covered;
                     machine_.SetLeaving(false);
                     // Keys pass the clouds: nothing may take them, a back key above all, until the scene is seen.
                     EnableScenes(false);
                     // A successful move home requests a new load, and that load takes over the
                     // clouds. Home itself has no `GoToHome` move, so when Home fails this is
                     // false and the clouds clear below.
                     if (!loaded && LeaveFailedScene())
                         return; // Home comes behind the same clouds.
                     if (!loaded || !awaitingLoadingConfirmation_)
                         HideTransitionScreen();
                 });
}

void SceneNavigationPresenter::EnableScenes(bool enabled) {
    for (const auto& scene : scenes_.Loaded()) {
        if (scene != kClouds)
            scenes_.RootOf(scene)->setEnabled(enabled);
    }
}

void SceneNavigationPresenter::HideTransitionScreen() {
    phase_ = Phase::Clearing;
    scenes_.RootOf(kClouds)->Find<engine::Animator>()->setTrigger("EndAnimation");
}

// Where the scene's graph has no way home, the clouds clear on what there is. Tells whether it left.
bool SceneNavigationPresenter::LeaveFailedScene() {
    awaitingLoadingConfirmation_ = false; // Its own hold, if it took one before failing.
    try {
        return machine_.ForceEvent(ZorbelNavigationEvents::GoToHome);
    } catch (const std::out_of_range&) {
        return false;
    }
}

// `at` throws for a scene without a blueprint, so the map needs an entry for each scene that can
// be landed on.
engine::Blueprint SceneNavigationPresenter::LandingBlueprint() const {
    return sceneMap_.at(sceneTransition_.LandingState);
}

di::Installer SceneNavigationPresenter::TakeLandingBindings() {
    // The extra bindings are moved out and so serve one load only; a later transition cannot alter
    // those already taken. They are applied after the bindings common to every scene.
    return [this, landing = sceneTransition_.LandingState,
            extra = std::exchange(sceneTransition_.ExtraBindings, {})](di::Container& container) {
        if (everyScene_)
            (*everyScene_)(landing, container);
        if (extra)
            extra(container);
    };
}

} // namespace Zorbel
