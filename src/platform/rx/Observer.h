#pragma once

#include "platform/rx/detail/Stream.h"

namespace rx {

/// The value of an event that carries nothing.
struct Unit {
    bool operator==(const Unit&) const = default;
};

namespace detail {

inline constexpr Unit kUnit;

template <class E>
Error ToError(const E& exception) {
    if constexpr (std::is_same_v<E, Error>)
        return exception;
    else
        return std::make_exception_ptr(exception);
}

} // namespace detail

/// The producer's end of one subscription. It may be kept and called at any later time: once the subscriber has
/// gone, calls do nothing.
template <class T = Unit>
class Observer {
public:
    explicit Observer(detail::Sink& sink) : sink_(&sink) {}

    void OnNext(const T& value) const { Hold()->Next(&value); }
    void OnNext() const requires std::is_same_v<T, Unit> { OnNext(Unit{}); }
    /// Takes an exception or an `Error`.
    template <class E>
    void OnError(const E& error) const {
        Hold()->Fail(detail::ToError(error));
    }
    void OnCompleted() const { Hold()->Complete(); }
    /// A last value, then completion.
    void Finish(const T& value) const {
        const auto sink = Hold();
        sink->Next(&value);
        sink->Complete();
    }

    bool IsDisposed() const { return sink_->IsStopped(); }

private:
    // The subscriber may destroy this handle from inside the call.
    detail::Ref<detail::Sink> Hold() const { return sink_; }

    detail::Ref<detail::Sink> sink_;
};

} // namespace rx
