#pragma once

#include "core/navigation/NavigationGraph.h"
#include "platform/di/Container.h"

namespace Zorbel {

enum class ScreenAnimationType { None, In, Out, Zoom };
enum class AnimationOrder { ExitingThenLanding, LandingThenExiting };
enum class ScreenPosition { ExitingOnTop, LandingOnTop };

/// How one screen gives way to the next. By default the new one slides in over the old.
struct ScreenTransitionAnimation {
    AnimationOrder Order = AnimationOrder::LandingThenExiting;
    ScreenAnimationType ExitingAnimationType = ScreenAnimationType::None;
    ScreenAnimationType LandingAnimationType = ScreenAnimationType::In;
    ScreenPosition Position = ScreenPosition::LandingOnTop;
    /// Otherwise the old screen goes at once, and the new one plays both animations.
    bool AnimationBeforeChangingState = true;
};

template <class Screen>
struct ScreenTransition {
    Screen LandingState;
    Condition IsValidCallback;
    ScreenTransitionAnimation TransitionAnimation;
    di::Installer ExtraBindings;
};

/// What covers the screen while a scene loads.
enum class TransitionType { Loading, Clouding };

template <class Scene>
struct SceneTransition {
    Scene LandingState;
    Condition IsValidCallback;
    std::optional<TransitionType> Cover;
    di::Installer ExtraBindings;

    bool RequiresTransition() const { return Cover.has_value(); }
};

} // namespace Zorbel
