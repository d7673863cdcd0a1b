#pragma once

#include "platform/engine/nodes/Node.h"

namespace Zorbel {

/// Paces a number of events, such as one for each diamond won.
class SequenceDispatcher : public engine::Node {
    Q_OBJECT
    /// Seconds, as are the other delays and durations.
    ZORBEL_PROPERTY(float, initialDelay)

public:
    /// A sequence that is still running stops, and never reports its end.
    Q_INVOKABLE void TriggerSequence(int triggerCount);

Q_SIGNALS:
    void whenEventTriggered();
    void whenEventFinished();

private:
    virtual engine::Routine Dispatch(int count) = 0;
    engine::Routine Sequence(int count);

    rx::Lifetime running_;
};

/// Fires at a fixed interval; the last event is followed by one too.
class SequentialVexoEventDispatcher : public SequenceDispatcher {
    Q_OBJECT
    ZORBEL_PROPERTY(float, delayInterval)

    engine::Routine Dispatch(int count) override;
};

/// Spreads its events evenly over `maxDuration`, however many they are.
class TimeBoxedSequentialVexoEventDispatcher : public SequenceDispatcher {
    Q_OBJECT
    ZORBEL_PROPERTY(float, maxDuration, 1.0f)
    ZORBEL_PROPERTY(float, finishDelay)

    engine::Routine Dispatch(int count) override;
};

} // namespace Zorbel
