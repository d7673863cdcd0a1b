/*
 * Turns the values of a stream into others: one for one in Select and Scan, from two neighbours in
 * Pairwise, and all together in ToVector. Results are passed on by the address of a local or a
 * member, so receivers must copy what they want to keep.
 */
#pragma once

// Included by platform/rx/Observable.h.

namespace rx {
namespace detail {

Stream AsUnit(const Stream& source);

// Sends nothing until the source completes, then one vector in order of arrival, which is empty
// for an empty source. If the source fails, the values gathered so far are not emitted.
template <class T>
class Collector final : public Relay {
public:
    using Relay::Relay;

private:
    void OnNext(Value value) override { values_.push_back(As<T>(value)); }
    void OnCompleted() override {
        Out().Next(&values_);
        Out().Complete();
    }

    std::vector<T> values_;
};

} // namespace detail

template <class T>
template <class F>
auto Observable<T>::Select(F selector) const {
    using Result = detail::ResultOf<F, T>;
    // A selector without a result has nothing to pass on, so it runs as a side effect and the
    // stream becomes one of `Unit`.
    if constexpr (std::is_void_v<Result>) {
        return Do(std::move(selector)).AsUnit();
    } else {
        auto step = [selector = std::move(selector)](detail::Value value, detail::Sink& out) mutable {
            const Result result = detail::Invoke(selector, detail::As<T>(value));
            out.Next(&result);
        };
        return Observable<Result>(detail::Transform(stream_, std::move(step)));
    }
}

template <class T>
template <class State, class F>
Observable<State> Observable<T>::Scan(State seed, F accumulate) const {
    // The seed itself is not emitted: adding up 1 2 3 from 0 gives 1 3 6. The return type makes a
    // copy, so receivers do not get hold of the running state.
    return Select([state = std::move(seed), accumulate = std::move(accumulate)](const T& value) mutable -> State {
        return state = accumulate(state, value);
    });
}

template <class T>
Observable<Pair<T>> Observable<T>::Pairwise() const {
    auto step = [last = std::optional<T>()](detail::Value value, detail::Sink& out) mutable {
        // Stores the new value and takes out the one before in a single step, ahead of Next. The
        // first value finds nothing to pair with, so 1 2 3 gives (1, 2) and (2, 3).
        if (auto previous = std::exchange(last, std::optional<T>(std::in_place, detail::As<T>(value)))) {
            const Pair<T> pair{std::move(*previous), detail::As<T>(value)};
            out.Next(&pair);
        }
    };
    return Observable<Pair<T>>(detail::Transform(stream_, std::move(step)));
}

template <class T>
Observable<std::vector<T>> Observable<T>::ToVector() const {
    return Observable<std::vector<T>>(
        detail::Through(stream_, [](detail::Sink& out) -> detail::Relay* { return new detail::Collector<T>(out); }));
}

template <class T>
Observable<Unit> Observable<T>::AsUnit() const {
    return Observable<Unit>(detail::AsUnit(stream_));
}

} // namespace rx
