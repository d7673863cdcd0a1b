/*
 * Turns the frame loop into tickers; the pausable one checks its status at every frame, so a pause
 * works from the next frame on.
 */
#include "core/timing/Tickers.h"

#include "platform/engine/time/FrameLoop.h"

namespace Zorbel {

TimerTicker::TimerTicker(engine::FrameLoop& loop)
    : Ticker(rx::EveryFrame(loop).Select([&loop] { return loop.DeltaTime(); })) {}

PausableTicker::PausableTicker(engine::FrameLoop& loop, rx::ReactiveProperty<PauseStatus>& status)
    : Ticker(TimerTicker(loop).Where([&status] { return status.Value() == PauseStatus::Running; })), status_(status) {}

} // namespace Zorbel
