#pragma once

#include "platform/rx/Observer.h"
#include "platform/rx/Scheduler.h"

#include <optional>
#include <vector>

namespace rx {

/// Two values in a row.
template <class T>
struct Pair {
    T previous;
    T current;
    bool operator==(const Pair&) const = default;
};

/// A stream of values that ends, if ever, with an error or completion. It is a cheap, copyable recipe: nothing runs
/// until it is subscribed to. A callback that is offered a value or an error may also take no argument.
///
/// What an operator's callback throws becomes the stream's error. What a subscriber's callback throws, and an error
/// that it has no callback for, go to `ReportError`: an emitter never sees an exception.
template <class T = Unit>
class [[nodiscard]] Observable {
public:
    using ValueType = T;

    /// Never emits.
    Observable() = default;
    explicit Observable(const detail::Stream& stream) : stream_(stream) {}

    template <class F>
    void Subscribe(Lifetime& lifetime, F onNext, detail::ErrorHandler onError = {},
                   detail::Action onCompleted = {}) const {
        detail::Subscribe(stream_, lifetime, Typed(std::move(onNext), std::move(onError), std::move(onCompleted)));
    }
    void Subscribe(Lifetime& lifetime) const { detail::Subscribe(stream_, lifetime, new detail::Subscriber({}, {})); }
    void SubscribeCompleted(Lifetime& lifetime, detail::Action onCompleted, detail::ErrorHandler onError = {}) const {
        detail::Subscribe(stream_, lifetime, new detail::Subscriber(std::move(onError), std::move(onCompleted)));
    }

    template <class F>
        requires(!std::is_same_v<F, Lifetime>)
    Subscription Subscribe(F onNext, detail::ErrorHandler onError = {}, detail::Action onCompleted = {})
    const { return detail::Subscribe(stream_, Typed(std::move(onNext), std::move(onError), std::move(onCompleted))); }
    Subscription Subscribe() const { return detail::Subscribe(stream_, new detail::Subscriber({}, {})); }
    Subscription SubscribeCompleted(detail::Action onCompleted, detail::ErrorHandler onError = {}) const {
        return detail::Subscribe(stream_, new detail::Subscriber(std::move(onError), std::move(onCompleted)));
    }

    // operators/Transforming.h

    template <class F>
    auto Select(F selector) const;
    /// Emits each new accumulated value, `accumulate(soFar, value)`, but not the seed.
    template <class State, class F>
    Observable<State> Scan(State seed, F accumulate) const;
    Observable<Pair<T>> Pairwise() const;
    /// All values at once, on completion.
    Observable<std::vector<T>> ToVector() const;
    Observable<Unit> AsUnit() const;
    Observable<T> AsObservable() const { return *this; }

    // operators/Filtering.h

    template <class F>
    Observable Where(F predicate) const;
    Observable DistinctUntilChanged() const;
    /// Drops every value that has been seen before.
    Observable Distinct() const;
    /// Fails with `EmptySequenceException` if there is no value, as does `Last`.
    Observable First() const;
    template <class F>
    Observable First(F predicate) const;
    Observable FirstOrDefault() const;
    template <class F>
    Observable FirstOrDefault(F predicate) const;
    Observable Last() const;
    Observable Take(int count) const;
    template <class F>
    Observable TakeWhile(F predicate) const;
    /// Completes at the first value of `other`.
    template <class U>
    Observable TakeUntil(const Observable<U>& other) const;
    Observable Skip(int count) const;
    template <class F>
    Observable SkipWhile(F predicate) const;
    template <class U>
    Observable SkipUntil(const Observable<U>& other) const;
    Observable DefaultIfEmpty(const T& fallback = T()) const;
    Observable IgnoreElements() const;

    // operators/Combining.h

    /// Merges the streams that `selector` makes of the values. It may also be a stream itself, as may `Then`'s.
    template <class F>
    auto SelectMany(F selector) const;
    /// For a stream of streams: follows only the newest.
    auto Switch() const;
    Observable Merge(const Observable& other) const;
    Observable Concat(const Observable& next) const;
    /// Drops this stream's values and, when it completes, continues with the stream that `makeNext` makes.
    template <class F>
    auto Then(F makeNext) const;
    Observable StartWith(const T& value) const;
    template <class U, class F>
    auto CombineLatest(const Observable<U>& other, F combine) const;

    // operators/Effects.h

    template <class F>
    Observable Do(F action) const;
    Observable DoOnError(detail::ErrorHandler action) const;
    Observable DoOnCompleted(detail::Action action) const;
    Observable DoOnSubscribe(detail::Action action) const;
    /// Runs once however the subscription ends, after the subscriber has heard of it.
    Observable Finally(detail::Action action) const;
    /// On an error of type `E`, continues with the stream that `handler` makes. `Catch<Error>` takes any error.
    template <class E = std::exception, class F>
    Observable Catch(F handler) const;
    /// Completes on an error of type `E`.
    template <class E = std::exception>
    Observable CatchIgnore() const;

    // operators/Timing.h

    /// Values and completion come later; an error comes at once.
    Observable Delay(IScheduler& scheduler, Duration delay) const;
    /// The last value of each burst, once `quiet` has passed without another or the stream has completed.
    Observable Debounce(IScheduler& scheduler, Duration quiet) const;
    /// Fails with `TimeoutException` when `limit` passes without a value.
    Observable Timeout(IScheduler& scheduler, Duration limit) const;

    const detail::Stream& Untyped() const { return stream_; }

private:
    template <class F>
    static detail::ValueHandler Untyped(F&& function) {
        return [function = std::move(function)](detail::Value value) mutable {
            detail::Invoke(function, detail::As<T>(value));
        };
    }

    template <class F>
    static detail::Subscriber* Typed(F&& onNext, detail::ErrorHandler&& onError, detail::Action&& onCompleted) {
        return new detail::SubscriberOf<T, F>(std::move(onNext), std::move(onError), std::move(onCompleted));
    }

    detail::Stream stream_;
};

} // namespace rx

#include "platform/rx/operators/Sources.h"

#include "platform/rx/operators/Combining.h"
#include "platform/rx/operators/Effects.h"
#include "platform/rx/operators/Filtering.h"
#include "platform/rx/operators/Timing.h"
#include "platform/rx/operators/Transforming.h"
