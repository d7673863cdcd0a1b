#pragma once

// Included by platform/rx/Observable.h.

namespace rx {
namespace detail {

Stream Return(Ref<Box> value);
Stream Empty();
Stream Throw(Error error);
Stream Defer(Callback<Stream()> makeStream);

} // namespace detail

/// Runs `produce(Observer<T>)` for each subscriber. It may return a `Subscription` or a cleanup callable, which ends
/// with the stream.
template <class T = Unit, class F>
Observable<T> Create(F produce) {
    return Observable<T>(detail::Stream([produce = std::move(produce)](detail::Sink& sink) mutable {
        if constexpr (std::is_void_v<decltype(produce(Observer<T>(sink)))>)
            produce(Observer<T>(sink));
        else
            Subscription(produce(Observer<T>(sink))).MoveInto(sink);
    }));
}

/// Calls `makeStream` anew for each subscriber.
template <class F>
auto Defer(F makeStream) {
    using T = typename std::remove_cvref_t<decltype(makeStream())>::ValueType;
    return Observable<T>(detail::Defer(
        [makeStream = std::move(makeStream)]() mutable { return detail::Stream(makeStream().Untyped()); }));
}

template <class T = Unit>
Observable<T> Return(T value = T()) {
    return Observable<T>(detail::Return(detail::MakeBox<T>(&value)));
}

template <class T = Unit>
Observable<T> Empty() {
    return Observable<T>(detail::Empty());
}

template <class T = Unit>
Observable<T> Never() {
    return {};
}

/// Takes an exception or an `Error`.
template <class T = Unit, class E>
Observable<T> Throw(const E& error) {
    return Observable<T>(detail::Throw(detail::ToError(error)));
}

/// The elements of a container, which is copied.
template <class Range>
auto FromRange(Range range) {
    using T = typename Range::value_type;
    return Observable<T>(detail::Stream([range = std::move(range)](detail::Sink& sink) {
        for (const T& value : range) {
            if (sink.IsStopped())
                return;
            sink.Next(&value);
        }
        sink.Complete();
    }));
}

} // namespace rx
