/*
 * Joins several streams into one, or flattens the streams made from a stream's values. The public
 * templates strip the element type with `Untyped`, hand plain `Stream`s to the functions in
 * `detail`, and put the type back by wrapping the result in an `Observable`. In between, a value
 * is just a pointer, so the wrapper's type must match what was emitted. CombineLatest is built on
 * Merge: each source stores its value in a slot and emits a mere signal, and the merged signals
 * trigger the combining.
 */
#pragma once

// Included by platform/rx/Observable.h.

#include <memory>
#include <tuple>

namespace rx {
namespace detail {

using Selector = Callback<Stream(Value)>;

Stream SelectMany(const Stream& source, Selector selector);
Stream Switch(const Stream& source, Selector selector);
Stream Merge(std::vector<Stream> sources);
Stream Concat(std::vector<Stream> sources);
Stream Then(const Stream& source, const Stream& next);

template <class T>
std::vector<Stream> Untyped(const std::vector<Observable<T>>& sources) {
    std::vector<Stream> streams;
    for (const auto& source : sources)
        streams.push_back(source.Untyped());
    return streams;
}

/// Keeps each value of `source` in `latest`, and tells of it.
template <class T>
Stream Remember(const Observable<T>& source, std::optional<T>& latest) {
    // The slot is captured by reference, so it must live as long as the connection. Both versions
    // of CombineLatest see to that by holding the shared slots in the handler they connect.
    return Transform(source.Untyped(), [&latest](Value value, Sink& out) {
        latest.emplace(As<T>(value));
        out.Next(&kUnit);
    });
}

// Tells a ready stream from a callable that makes one; SelectMany and Then branch on it.
template <class F>
concept IsStream = requires(const F& f) {
    f.Untyped();
};

template <class F, class... Ts>
auto CombineLatest(F combine, const Observable<Ts>&... sources) {
    using Result = std::remove_cvref_t<std::invoke_result_t<F&, const Ts&...>>;
    return Observable<Result>(Stream([combine = std::move(combine), sources...](Sink& out) {
        // Made anew for each subscriber, so that two of them do not mix their latest values. All
        // slots start empty.
        const auto latest = std::make_shared<std::tuple<std::optional<Ts>...>>();
        auto emit = [combine, &out](const auto&... values) mutable {
            // With three sources of which two have emitted, this is false and `combine` is not
            // called.
            if ((values.has_value() && ...)) {
                // The result lives on the stack and goes out by address, so a receiver that needs
                // it later has to copy it.
                const Result result = combine(*values...);
                out.Next(&result);
            }
        };
        // Both packs expand together, which pairs each source with the slot of its own type.
        const Stream changes =
            std::apply([&](auto&... slots) { return Merge({Remember(sources, slots)...}); }, *latest);
        // The handler owns `latest`, which keeps the slots alive that Remember writes to.
        Connect(changes, out, {.onNext = [latest, emit](Value) mutable { std::apply(emit, *latest); }});
    }));
}

} // namespace detail

template <class T = Unit>
Observable<T> Merge(const std::vector<Observable<T>>& sources) {
    return Observable<T>(detail::Merge(detail::Untyped(sources)));
}

// The type comes from the first argument; the others need only convert to `Observable<T>`.
template <class T, class... More>
Observable<T> Merge(const Observable<T>& first, const More&... more) {
    return Merge<T>(std::vector<Observable<T>>{first, more...});
}

/// One after the other: each is subscribed to when the one before has completed.
template <class T = Unit>
Observable<T> Concat(const std::vector<Observable<T>>& sources) {
    return Observable<T>(detail::Concat(detail::Untyped(sources)));
}

template <class T, class... More>
Observable<T> Concat(const Observable<T>& first, const More&... more) {
    return Concat<T>(std::vector<Observable<T>>{first, more...});
}

/// Runs all sources at once and emits one value when all have completed: a `Unit` for streams of `Unit`, else each
/// source's last value (the default for one that had none).
template <class T = Unit>
auto WhenAll(const std::vector<Observable<T>>& sources) {
    if constexpr (std::is_same_v<T, Unit>) {
        return Merge(sources).Then(Return());
    } else {
        // Deferred so that each subscriber gets its own `results`; otherwise a second subscription
        // would write into the vector of the first.
        return Defer([sources] {
            // Sized in advance, so each source writes to its own index whatever the order of
            // arrival, and one that emits nothing leaves its `T()` in place.
            const auto results = std::make_shared<std::vector<T>>(sources.size());
            std::vector<Observable<T>> recorded;
            for (std::size_t i = 0; i < sources.size(); ++i)
                recorded.push_back(sources[i].Do([results, i](const T& value) { (*results)[i] = value; }));
            // `results` is read inside the callable, after the merge has completed. A plain
            // `Return(*results)` would copy the defaults before a source had run.
            return Merge(recorded).Then([results] { return Return(*results); });
        });
    }
}

template <class T, class... More>
auto WhenAll(const Observable<T>& first, const More&... more) {
    return WhenAll<T>(std::vector<Observable<T>>{first, more...});
}

/// `combine` of the latest values, whenever a source emits and all have a value.
template <class A, class B, class F>
auto CombineLatest(const Observable<A>& a, const Observable<B>& b, F combine) {
    return detail::CombineLatest(std::move(combine), a, b);
}

template <class A, class B, class C, class F>
auto CombineLatest(const Observable<A>& a, const Observable<B>& b, const Observable<C>& c, F combine) {
    return detail::CombineLatest(std::move(combine), a, b, c);
}

template <class T>
Observable<std::vector<T>> CombineLatest(const std::vector<Observable<T>>& sources) {
    return Observable<std::vector<T>>(detail::Stream([sources](detail::Sink& out) {
        // Sized before Remember takes references to the elements; growing it afterwards would
        // leave them dangling.
        const auto latest = std::make_shared<std::vector<std::optional<T>>>(sources.size());
        std::vector<detail::Stream> changes;
        for (std::size_t i = 0; i < sources.size(); ++i)
            changes.push_back(detail::Remember(sources[i], (*latest)[i]));
        const auto emit = [latest, &out](detail::Value) {
            std::vector<T> values;
            for (const auto& slot : *latest) {
                // One empty slot calls the whole thing off: with 1, empty, 3 the partial copy
                // holding 1 is dropped. Once all are filled, the values stand in the order of the
                // sources, not of their arrival.
                if (!slot)
                    return;
                values.push_back(*slot);
            }
            out.Next(&values);
        };
        detail::Connect(detail::Merge(std::move(changes)), out, {.onNext = emit});
    }));
}

template <class T>
template <class F>
auto Observable<T>::SelectMany(F selector) const {
    // A ready stream is wrapped in a callable that gives the same stream for each value. That
    // callable has no `Untyped`, so the second call takes the other branch.
    if constexpr (detail::IsStream<F>) {
        return SelectMany([selector] { return selector; });
    } else {
        using Result = typename detail::ResultOf<F, T>::ValueType;
        return Observable<Result>(
            detail::SelectMany(stream_, [selector = std::move(selector)](detail::Value value) mutable {
                return detail::Stream(detail::Invoke(selector, detail::As<T>(value)).Untyped());
            }));
    }
}

// Compiles only where T is itself a stream type, as each value is an inner stream whose
// `ValueType` becomes the new element type.
template <class T>
auto Observable<T>::Switch() const {
    return Observable<typename T::ValueType>(
        detail::Switch(stream_, [](detail::Value value) { return detail::As<T>(value).Untyped(); }));
}

template <class T>
Observable<T> Observable<T>::Merge(const Observable& other) const {
    return Observable(detail::Merge({stream_, other.stream_}));
}

template <class T>
Observable<T> Observable<T>::Concat(const Observable& next) const {
    return Observable(detail::Concat({stream_, next.stream_}));
}

template <class T>
template <class F>
auto Observable<T>::Then(F makeNext) const {
    // A callable goes through Defer, so it runs on subscription and not while the chain is being
    // built. What Defer gives is a stream, so the second call takes the first branch.
    if constexpr (detail::IsStream<F>)
        return Observable<typename F::ValueType>(detail::Then(stream_, makeNext.Untyped()));
    else
        return Then(rx::Defer(std::move(makeNext)));
}

template <class T>
Observable<T> Observable<T>::StartWith(const T& value) const {
    // This stream is subscribed to after `value` has gone out, so whatever a live source emits
    // during that delivery is missed.
    return rx::Return<T>(value).Concat(*this);
}

template <class T>
template <class U, class F>
auto Observable<T>::CombineLatest(const Observable<U>& other, F combine) const {
    return detail::CombineLatest(std::move(combine), *this, other);
}

} // namespace rx
