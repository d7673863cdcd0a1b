/*
 * Paces the signals of a sequence with a coroutine on the frame loop: the initial delay, the
 * subclass's `Dispatch`, then the closing signal. `running_` holds the routine, so clearing it is
 * what cuts a sequence short.
 */
#include "ui/animation/EventDispatchers.h"

#include "platform/engine/time/FrameLoop.h"

namespace Zorbel {
namespace {

/// Two frames: a shorter wait is not worth timing.
constexpr float kMinimumDelay = 0.034f;

engine::Routine Delay(float seconds) {
    if (seconds > kMinimumDelay)
        co_await engine::Wait{seconds};
}

// Unlike `Delay`, gives up at least one frame, so that a loop around it cannot spin without time
// passing.
engine::Routine Pause(float seconds) {
    if (seconds > kMinimumDelay)
        co_await engine::Wait{seconds};
    else
        co_await engine::NextFrame{};
}

} // namespace

ZORBEL_QML_TYPE(SequentialVexoEventDispatcher);
ZORBEL_QML_TYPE(TimeBoxedSequentialVexoEventDispatcher);

void SequenceDispatcher::TriggerSequence(int triggerCount) {
    running_.Clear();
    if (!IsDestroyed())
        running_.Add(engine::Run(Loop(), Sequence(triggerCount)));
}

engine::Routine SequenceDispatcher::Sequence(int count) {
    co_await Delay(initialDelay());
    co_await Dispatch(count);
    Q_EMIT whenEventFinished();
}

engine::Routine SequentialVexoEventDispatcher::Dispatch(int count) {
    for (int fired = 0; fired < count; ++fired) {
        Q_EMIT whenEventTriggered();
        co_await Pause(delayInterval());
    }
}

engine::Routine TimeBoxedSequentialVexoEventDispatcher::Dispatch(int count) {
    const rx::Duration start = Loop().Now();
    int fired = 0;
    for (float progress = 0; progress < 1;) {
        const float elapsed = std::chrono::duration<float>(Loop().Now() - start).count();
        // A `maxDuration` of 0 goes straight to 1, without a division.
        progress = elapsed < maxDuration() ? elapsed / maxDuration() : 1;
        // Catches up with the clock: with 4 events and progress 0.3 the bound is 1.2, so two have
        // fired. At 1 all have.
        for (; fired < progress * count; ++fired)
            Q_EMIT whenEventTriggered();
        if (progress < 1)
            co_await Pause(maxDuration() / std::max(count, 1));
    }
    co_await Delay(finishDelay());
}

} // namespace Zorbel
