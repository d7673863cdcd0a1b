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

    /// Lets `duration` pass on the clock at once, as while the phone lies unused, once the requests under way have been
    /// answered: a phone's clock does not leap while it waits for a reply.
    void Pass(rx::Duration duration);

    /// Marks work that goes on outside the game's time, such as a request. `Step` waits for it to be dropped.
    rx::Subscription Busy();
    /// What a test's service tells of the requests that it will not answer.
    struct Stalls {
        int held = 0;  ///< Under way now. `Step` waits for all the others, and lets time run for these.
        int ended = 0; ///< Since the service started, as their connections closed.
    };
    void SetStallProbe(std::function<Stalls()> probe);
    /// Tells that a request under way was given up, which the stall probe may still count until its connection has
    /// closed.
    void GaveUp();
    /// How long `Step` has slept in all, waiting for such work: time that a frame of the real game does not wait.
    std::chrono::nanoseconds Waited() const;

private:
    struct State;
    void Settle();

    Clock& clock_;
    std::shared_ptr<State> state_;
};

} // namespace engine
