#pragma once

#include "platform/rx/ReactiveProperty.h"

namespace engine {
class FrameLoop;
}

namespace Zorbel {

enum class PauseStatus { Running, Paused };

/// A stream of frame lengths in seconds. A screen binds its ticker under this type.
using Ticker = rx::Observable<float>;

/// Ticks every frame.
class TimerTicker : public Ticker {
public:
    explicit TimerTicker(engine::FrameLoop& loop);
};

/// Ticks while the screen's status is `Running`. Paused frames are dropped, not caught up.
class PausableTicker : public Ticker {
public:
    PausableTicker(engine::FrameLoop& loop, rx::ReactiveProperty<PauseStatus>& status);

    bool IsRunning() const { return status_.Value() == PauseStatus::Running; }
    void Pause() { status_.Set(PauseStatus::Paused); }
    void Resume() { status_.Set(PauseStatus::Running); }
    void Toggle() { IsRunning() ? Pause() : Resume(); }

private:
    rx::ReactiveProperty<PauseStatus>& status_;
};

} // namespace Zorbel
