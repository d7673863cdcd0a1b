/*
 * Eases a pose with a routine that writes the three pose properties once a frame. `tween_` holds
 * the one move under way, and is replaced or cleared to end it, so two moves never write the pose
 * in turns.
 */
#include "brushing/jaw/JawAnimationPresenter.h"

#include "core/geometry/InterpolationCurve.h"
#include "platform/engine/time/FrameLoop.h"

namespace Zorbel::Brushing {

void JawAnimationPresenter::SetPose(JawAnimationParameters pose) {
    StopTween();
    Show(pose);
}

void JawAnimationPresenter::StartMove(JawAnimationParameters target) {
    tween_ = engine::Run(Loop(), Tween(Pose(), target));
}

engine::Routine JawAnimationPresenter::MoveJaw(JawAnimationParameters target) {
    StartMove(target);
    // Waits out the time and not the tween, so it takes as long when another move has taken over.
    co_await engine::Wait{animationDuration()};
}

engine::Routine JawAnimationPresenter::Tween(JawAnimationParameters from, JawAnimationParameters to) {
    // It starts at full speed, so that the jaw keeps up with a finger that sets a new target in every frame.
    const InterpolationCurve curve{QEasingCurve::OutCubic};
    float elapsed = 0;
    // With a duration of 0.5 and frames of 0.25 seconds, it shows a rate of 0.5 once and then
    // leaves. A duration of 0 skips the loop.
    while ((elapsed += Loop().DeltaTime()) < animationDuration()) {
        const float rate = elapsed / animationDuration();
        Show({curve.Interpolate(from.orientation, to.orientation, rate),
              curve.Interpolate(from.opening, to.opening, rate), curve.Interpolate(from.tilt, to.tilt, rate)});
        co_await engine::NextFrame{};
    }
    // Lands exactly on the target, since every rate in the loop is below 1.
    Show(to);
}

void JawAnimationPresenter::Show(JawAnimationParameters pose) {
    orientation.Set(pose.orientation);
    opening.Set(pose.opening);
    tilt.Set(pose.tilt);
}

} // namespace Zorbel::Brushing
