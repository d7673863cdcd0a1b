/*
 * Shakes the node through a fixed list of phases, by a transform of its own rather than by its
 * position. Each frame runs as many steps of 0.02 s as the time since the start asks for, so the
 * path of the shake does not depend on the frame rate.
 */
#include "ui/forms/ErrorFeedback.h"

#include "core/sound/SoundManager.h"
#include "platform/engine/time/FrameLoop.h"

#include <QMatrix4x4>

namespace Zorbel {
namespace {

constexpr float kDistance = 22;
constexpr float kStepSeconds = 0.02F;

struct Phase {
    float target;
    /// In seconds; it is also the share of the remaining way that each step covers.
    float timeToMove;
};
// The five times add up to 0.6 s, the length of a whole shake.
constexpr Phase kPhases[] = {
    {kDistance, 0.1F}, {-kDistance, 0.2F}, {kDistance, 0.12F}, {-kDistance, 0.11F}, {0, 0.07F}};

// Takes each phase's length off the time until the rest falls within one: 0.15 s is 0.05 s into
// the second phase. Null means that the shake is over.
const Phase* PhaseAt(float seconds) {
    for (const Phase& phase : kPhases) {
        if (seconds < phase.timeToMove)
            return &phase;
        seconds -= phase.timeToMove;
    }
    return nullptr;
}

} // namespace

ZORBEL_QML_TYPE(ErrorFeedback);

class ErrorFeedback::Shift : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    float X() const { return x_; }
    void SetX(float x) {
        x_ = x;
        update();
    }
    void applyTo(QMatrix4x4* matrix) const override { matrix->translate(x_, 0); }

private:
    float x_ = 0;
};

ErrorFeedback::ErrorFeedback() : shift_(new Shift(this)) {
    shift_->appendToItem(this);
}

void ErrorFeedback::PlayError() {
    sinceStart_ = 0;
    steps_ = 0;
    shift_->SetX(0);
    shaking_ = Loop().EachFrame([this] { Advance(Loop().DeltaTime()); });
    if (sounds_)
        sounds_->Play("error");
}

void ErrorFeedback::Advance(float deltaTime) {
    // Catches up on a slow frame: a first one of 0.05 s runs the steps at 0, 0.02 and 0.04 s.
    for (sinceStart_ += deltaTime; static_cast<float>(steps_) * kStepSeconds < sinceStart_; ++steps_) {
        const Phase* phase = PhaseAt(static_cast<float>(steps_) * kStepSeconds);
        if (!phase) {
            // The last phase only brings the offset nearer to 0, so it is put there exactly.
            shift_->SetX(0);
            shaking_.Dispose();
            return;
        }
        // Covers a share of the way left: in the first phase the offset goes from 0 to 2.2 and
        // then to 4.18.
        shift_->SetX(std::lerp(shift_->X(), phase->target, phase->timeToMove));
    }
}

} // namespace Zorbel
