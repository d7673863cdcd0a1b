/*
 * Builds the time-based streams on an `IScheduler`, which supplies both the clock and the
 * callbacks. Debounce, Timeout and Interval are relays that share the single timer of TimedRelay,
 * whereas Delay starts a timer for each value, so that many can be pending at once. The scheduler
 * is held by reference throughout and must outlive the streams and their subscriptions.
 */
#include "platform/rx/Observable.h"

namespace rx {
namespace detail {
namespace {

/// A relay with one timer, which stops when the relay does.
class TimedRelay : public Relay {
public:
    TimedRelay(Sink& out, IScheduler& scheduler) : Relay(out), scheduler_(scheduler) {}

    void StartTimer(Duration delay) {
        // After the end no timer may start, since OnEnded has already run and would not stop it.
        // The `Ref` holds the relay during the call, because OnTimer can end the stream and so
        // drop the last other reference.
        if (!IsStopped())
            timer_ = scheduler_.After(delay, [this] { Ref(this)->OnTimer(); });
    }

protected:
    virtual void OnTimer() = 0;
    Duration Now() const { return scheduler_.Now(); }

private:
    // The callback holds a bare `this`, so it must not stay with the scheduler once the relay is
    // gone.
    void OnEnded() override { timer_.Dispose(); }

    IScheduler& scheduler_;
    Subscription timer_;
};

class Debouncer final : public TimedRelay {
public:
    Debouncer(Sink& out, Boxer box, IScheduler& scheduler, Duration quiet)
        : TimedRelay(out, scheduler), box_(box), quiet_(quiet) {}

private:
    void OnNext(Value value) override {
        // Replaces the value that was waiting and starts the wait again. With a quiet time of 300
        // ms and values at 0 and 200 ms, only the second goes out, at 500 ms.
        pending_ = box_(value);
        StartTimer(quiet_);
    }
    void OnTimer() override {
        // Taken out before Next, so the value is not sent again on completion, and one that
        // arrives during Next is not overwritten.
        if (const auto value = std::move(pending_))
            Out().Next(value->Get());
    }
    void OnCompleted() override {
        // A value still waiting is sent at once instead of being lost with the timer.
        OnTimer();
        Out().Complete();
    }

    Boxer box_;
    Duration quiet_;
    Ref<Box> pending_;
};

class Watchdog final : public TimedRelay {
public:
    Watchdog(Sink& out, IScheduler& scheduler, Duration limit) : TimedRelay(out, scheduler), limit_(limit) {
        // The limit runs from the subscription on, so it applies to the first value too.
        StartTimer(limit_);
    }

private:
    void OnNext(Value value) override {
        // Started before Next: should the subscriber end the stream there, OnEnded stops this
        // timer as well.
        StartTimer(limit_);
        Out().Next(value);
    }
    void OnTimer() override { Fail(ToError(TimeoutException())); }

    Duration limit_;
};

class Metronome final : public TimedRelay {
public:
    Metronome(Sink& out, IScheduler& scheduler, Duration period)
        : TimedRelay(out, scheduler), period_(period), due_(Now() + period) {
        StartTimer(period_);
    }

private:
    void OnTimer() override {
        // After a long stall, beats that were missed are not made up for.
        due_ += period_;
        // Beats are counted from the last due time, so lateness does not add up. With a period of
        // 100, a beat due at 200 that runs at 215 sets the next for 300, a wait of 85. If it runs
        // at 350, then 300 has passed and the next is due at 450.
        if (due_ <= Now())
            due_ = Now() + period_;
        // Set before Next, after which the relay may have ended; the end then stops this timer.
        StartTimer(due_ - Now());
        const int beat = beats_++;
        Out().Next(&beat);
    }

    Duration period_;
    Duration due_;
    int beats_ = 0;
};

} // namespace

Stream Delay(const Stream& source, Boxer box, IScheduler& scheduler, Duration delay) {
    // A single stream serves all values, as each subscription to it starts a timer of its own.
    const Stream wait = Timer(scheduler, delay).Untyped();
    // Completion waits its turn as a last, empty value.
    const Stream end = Stream([](Sink& sink) {
        sink.Next(nullptr);
        sink.Complete();
    });
    // The value is boxed now, before the wait, as its pointer may not last that long. The null
    // marker becomes a wait followed by nothing, which holds back completion for the same delay as
    // a value.
    return SelectMany(Concat({source, end}),
                      [wait, box](Value value) { return Then(wait, value ? Return(box(value)) : Empty()); });
}

Stream Debounce(const Stream& source, Boxer box, IScheduler& scheduler, Duration quiet) {
    return Through(source, [box, &scheduler, quiet](Sink& out) { return new Debouncer(out, box, scheduler, quiet); });
}

Stream Timeout(const Stream& source, IScheduler& scheduler, Duration limit) {
    return Through(source, [&scheduler, limit](Sink& out) { return new Watchdog(out, scheduler, limit); });
}

} // namespace detail

Observable<Unit> Timer(IScheduler& scheduler, Duration delay) {
    return Create([&scheduler, delay](Observer<> observer) {
        // Create ties the returned subscription to the stream, so unsubscribing early cancels the
        // timer.
        return scheduler.After(delay, [observer] { observer.Finish({}); });
    });
}

Observable<int> Interval(IScheduler& scheduler, Duration period) {
    // The source is an empty stream that sends nothing; all values come from the Metronome's
    // timer.
    return Observable<int>(detail::Through(
        {}, [&scheduler, period](detail::Sink& out) { return new detail::Metronome(out, scheduler, period); }));
}

Observable<Unit> EveryFrame(IScheduler& scheduler) {
    return Create([&scheduler](Observer<> observer) { return scheduler.EachFrame([observer] { observer.OnNext(); }); });
}

Observable<Unit> NextFrame(IScheduler& scheduler) {
    return Timer(scheduler, Duration::zero());
}

} // namespace rx
