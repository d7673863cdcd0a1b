#pragma once

#include "platform/rx/Scheduler.h"

#include <functional>
#include <memory>

namespace engine {

class Clock;

/// The game's heartbeat and the scheduler of every timed stream. A frame runs the timers that are due, then the
/// updates, the late updates and the end-of-frame work, each in the order it was asked for. An exception in any of them
/// is reported and the frame goes on.
class FrameLoop final : public rx::IScheduler {
public:
    using Callback = std::function<void()>;
    static constexpr rx::Duration kFrame{16'667};

    explicit FrameLoop(Clock& clock);
    ~FrameLoop() override;

    /// Game time: the sum of all frames so far.
    rx::Duration Now() const override;
    /// Seconds that the present frame stands for. After a long stall the game slows rather than jumps.
    float DeltaTime() const;

    rx::Subscription After(rx::Duration delay, Callback callback) override;
    rx::Subscription EachFrame(Callback callback) override;
    rx::Subscription EachLateFrame(Callback callback);
    rx::Subscription AtEndOfFrame(Callback callback);

    /// Runs one frame for the time that the clock has moved.
    void RunFrame();

    /// Runs frames, advancing the stepped clock, until `duration` has passed; at least one.
    void Step(rx::Duration duration = kFrame);
    /// Steps until `done()` holds; false if it still does not after `limit`.
    bool StepUntil(const std::function<bool()>& done, rx::Duration limit = std::chrono::seconds(30));

    /// Marks work that goes on outside the game's time, such as a request. `Step` waits for it to be dropped.
    rx::Subscription Busy();
    /// How many of the requests under way get no answer: `Step` waits for the others only, so that those can time out
    /// while a request sent beside them is answered in its time.
    void SetStallProbe(std::function<int()> stalled);
    /// Says that a request under way has been given up on. Its server sees it go only a moment later, and until then
    /// counts it as stalled: the next `Step` waits a little for that, so as not to take it for another one's.
    void GiveUp();

private:
    struct State;
    void Settle();

    Clock& clock_;
    std::shared_ptr<State> state_;
};

} // namespace engine
