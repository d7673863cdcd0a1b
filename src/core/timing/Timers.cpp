/*
 * Adds up frame times and calls back when a slice of time is over. A countdown keeps its slice in
 * an inner stopwatch, which stands still while paused, and its total apart from that.
 */
#include "core/timing/Timers.h"

#include <stdexcept>

namespace Zorbel {

// The timer is held by reference, so the subscription has to end before the timer does.
rx::Subscription SubscribeToTimer(const Ticker& ticker, IDeltaTickable& timer) {
    return ticker.Subscribe([&timer](float deltaTime) { timer.Tick(deltaTime); });
}

void ElapsedTimer::Tick(float deltaTime) {
    if (running_)
        elapsed_.Set(elapsed_.Value() + deltaTime);
}

void ElapsedTimer::Stop() {
    running_ = false;
    Reset();
}

void CountDownTimer::Start(float delay, std::function<void()> callback, int loops) {
    if (loops < 0)
        throw std::invalid_argument(
            "The number of loops can't be negative. Use CountDownTimer.Infinite for an infinite timer.");
    delay_ = delay;
    callback_ = std::move(callback);
    loops_ = loops;
    total_.Set(0);
    slice_.Reset();
    slice_.Start();
}

void CountDownTimer::Tick(float deltaTime) {
    slice_.Tick(deltaTime);
    total_.Set(total_.Value() + deltaTime);
    // A timer that does not run ends no slice, however short its delay.
    if (IsRunning() && RemainingDuration() <= 0)
        EndSlice();
}

void CountDownTimer::EndSlice() {
    if (loops_ == 0) {
        Stop();
    } else {
        if (loops_ != kInfinite)
            --loops_;
        // Taken before the reset, which would lose it. With a delay of 2 and 2.5 elapsed, the next
        // slice starts at 0.5.
        const float overrun = -RemainingDuration();
        slice_.Reset();
        slice_.Tick(overrun);
    }
    if (const auto callback = callback_) // A copy, as the callback may replace itself.
        callback();
}

} // namespace Zorbel
