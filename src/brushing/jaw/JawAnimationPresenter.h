#pragma once

#include "brushing/jaw/JawController.h"
#include "platform/engine/nodes/Node.h"

namespace Zorbel::Brushing {

/// Holds a jaw's pose and eases it from one to the next.
class JawAnimationPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(float, orientation)
    ZORBEL_PROPERTY(float, opening)
    ZORBEL_PROPERTY(float, tilt)
    /// In seconds.
    ZORBEL_PROPERTY(float, animationDuration, 0.6f)

public:
    JawAnimationParameters Pose() const { return {orientation(), opening(), tilt()}; }
    /// Takes the pose at once.
    void SetPose(JawAnimationParameters pose);
    /// Sets off from the pose shown, in place of any move under way.
    void StartMove(JawAnimationParameters target);
    /// The same for a routine that waits for the move's end.
    engine::Routine MoveJaw(JawAnimationParameters target);
    void StopTween() { tween_ = {}; }

private:
    void OnDestroy() override { StopTween(); }
    engine::Routine Tween(JawAnimationParameters from, JawAnimationParameters to);
    void Show(JawAnimationParameters pose);

    rx::Subscription tween_;
};

} // namespace Zorbel::Brushing
