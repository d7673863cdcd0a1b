#pragma once

#include "core/timing/Tickers.h"

#include <limits>

namespace Zorbel {

/// Something that advances only when told how many seconds have passed.
class IDeltaTickable {
public:
    virtual ~IDeltaTickable() = default;
    virtual void Tick(float deltaTime) = 0;
};

rx::Subscription SubscribeToTimer(const Ticker& ticker, IDeltaTickable& timer);

/// A stopwatch.
class ElapsedTimer : public IDeltaTickable {
public:
    const rx::ReadOnlyReactiveProperty<float>& Elapsed() const { return elapsed_; }
    bool IsRunning() const { return running_; }
    void SetRunning(bool running) { running_ = running; }

    void Tick(float deltaTime) override;
    /// Goes on from where it was.
    void Start() { running_ = true; }
    void Pause() { running_ = false; }
    void Stop();
    /// Back to 0, running or not as before.
    void Reset() { elapsed_.Set(0); }

private:
    rx::ReactiveProperty<float> elapsed_{0};
    bool running_ = false;
};

/// Calls back at the end of each slice of time. What a slice overran counts towards the next, so loops do not drift.
class CountDownTimer : public IDeltaTickable {
public:
    static constexpr int kOnce = 0;
    static constexpr int kInfinite = std::numeric_limits<int>::max();

    /// `loops` more slices follow the first. The callback may start, stop or pause this timer.
    void Start(float delay, std::function<void()> callback = {}, int loops = kOnce);
    void Tick(float deltaTime) override;
    void Play() { slice_.Start(); }
    void Pause() { slice_.Pause(); }
    void Stop() { slice_.Stop(); }

    bool IsRunning() const { return slice_.IsRunning(); }
    /// Of the present slice.
    const rx::ReadOnlyReactiveProperty<float>& Elapsed() const { return slice_.Elapsed(); }
    float RemainingDuration() const { return delay_ - Elapsed().Value(); }
    /// Every tick since `Start`, even those received while paused or stopped.
    const rx::ReadOnlyReactiveProperty<float>& TotalElapsedDuration() const { return total_; }

private:
    void EndSlice();

    ElapsedTimer slice_;
    rx::ReactiveProperty<float> total_{0};
    float delay_ = 0;
    std::function<void()> callback_;
    int loops_ = 0;
};

} // namespace Zorbel
