/*
 * Swaps screens by keeping two frames: `current_`, which is on view, and `landing_`, which is on
 * its way in. `Show` makes the new frame, stops any change still running and starts
 * `LaunchTransition`, which plays the animations and calls `SetNewScreen` before or after them.
 * That call destroys the old frame, promotes the new one and announces it.
 */
#include "core/navigation/NavigationRoot.h"

#include "platform/engine/animation/Animator.h"

namespace Zorbel {
namespace {

QString GetAnimationName(ScreenAnimationType type) {
    switch (type) {
    case ScreenAnimationType::In: return "ScreenSlideIn";
    case ScreenAnimationType::Out: return "ScreenSlideOut";
    case ScreenAnimationType::Zoom: return "ScreenZoom";
    default: return "ScreenSlideNone";
    }
}

// Holds the frame weakly, since it can be destroyed during a wait, and ends at once without one,
// as for the exiting side of a first screen. The length is read before the first wait, so the
// frame is not touched afterwards.
engine::Routine PlayAnimationAndWait(QPointer<engine::Node> frame, ScreenAnimationType type) {
    if (!frame)
        co_return;
    auto* animator = frame->Find<engine::Animator>();
    animator->play(GetAnimationName(type));
    const float length = animator->CurrentLength();
    co_await engine::NextFrame{};
    if (length > 0)
        co_await engine::Wait{length};
}

} // namespace

ZORBEL_QML_TYPE(NavigationRoot);

void NavigationRoot::Show(const QString& name, const engine::Blueprint& blueprint,
                          const ScreenTransitionAnimation& animation, const di::Installer& extraBindings) {
    // Numbers this call. Making the screen can run code that calls `Show` again: if this call
    // holds 1 and the nested one raises the count to 2, this one gives way below.
    const int request = ++requests_;
    Node& frame = Instantiate("core/navigation/ScreenContext.qml", this, extraBindings);
    frame.setProperty("slides", slides());
    try {
        frame.Instantiate(blueprint);
    } catch (...) {
        frame.Destroy();
        // Neither member has been changed yet, so a change already under way goes on. Only with
        // both empty is there nothing to show.
        if (!current_ && !landing_) {
            After(0, [this] {
                if (auto* listener = Scope().TryResolve<IEmptySceneListener>())
                    listener->NotifyNothingToShow();
            });
        }
        throw;
    }
    if (request != requests_) {
        // The screen moved on while it was being made.
        frame.setVisible(false);
        frame.Destroy();
        return;
    }

    // The old routine stops before `landing_` is replaced; otherwise it would reach `SetNewScreen`
    // and promote the new frame before its animation is done.
    change_.Dispose();
    if (landing_)
        landing_->Destroy();
    landing_ = &frame;
    screen.Set(name);
    if (current_) {
        current_->setEnabled(false);
        current_->setProperty("covered", animation.Position == ScreenPosition::LandingOnTop);
    }
    change_ = engine::Run(Loop(), LaunchTransition(animation));
}

engine::Routine NavigationRoot::LaunchTransition(ScreenTransitionAnimation animation) {
    // A copy of its own, because `SetNewScreen` clears `landing_`.
    const QPointer<Node> landing = landing_;
    if (!animation.AnimationBeforeChangingState)
        SetNewScreen();
    // Read after the possible swap above. In that case it is the landing frame itself, which then
    // plays both animations and must not be stacked against itself.
    const QPointer<Node> exiting = current_;
    if (exiting && exiting != landing && animation.Position == ScreenPosition::ExitingOnTop)
        exiting->stackAfter(landing);

    if (animation.Order == AnimationOrder::ExitingThenLanding) {
        co_await PlayAnimationAndWait(exiting, animation.ExitingAnimationType);
        co_await PlayAnimationAndWait(landing, animation.LandingAnimationType);
    } else {
        co_await PlayAnimationAndWait(landing, animation.LandingAnimationType);
        co_await PlayAnimationAndWait(exiting, animation.ExitingAnimationType);
    }
    if (animation.AnimationBeforeChangingState)
        SetNewScreen();
    else if (landing)
        landing->Find<engine::Animator>()->play("ScreenSlideNone");
}

void NavigationRoot::SetNewScreen() {
    if (current_)
        current_->Destroy();
    // Clears `landing_` before the announcement, so listeners already find `IsChanging()` false.
    current_ = std::exchange(landing_, nullptr);
    finished_.OnNext({});
}

} // namespace Zorbel
