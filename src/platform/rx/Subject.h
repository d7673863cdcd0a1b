#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/detail/Hub.h"

namespace rx {

/// A stream that its owner emits into. Late subscribers hear only of its end. Destroying it silences it, without
/// completing it.
template <class T = Unit>
class Subject : public Observable<T> {
public:
    Subject() : Subject(*new detail::Hub) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    /// By value, because a subscriber may change or destroy the original before the next one is called.
    void OnNext(T value) { hub_.Next(&value); }
    void OnNext() requires std::is_same_v<T, Unit> { hub_.Next(&detail::kUnit); }
    /// Takes an exception or an `Error`.
    template <class E>
    void OnError(const E& error) {
        hub_.Fail(detail::ToError(error));
    }
    void OnCompleted() { hub_.Complete(); }

    bool HasObservers() const { return hub_.HasObservers(); }

private:
    explicit Subject(detail::Hub& hub) : Observable<T>(hub.AsStream()), hub_(hub) {}

    detail::Hub& hub_;
};

} // namespace rx
