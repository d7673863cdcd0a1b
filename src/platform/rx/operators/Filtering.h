/*
 * Typed filtering members of `Observable`. Those that need not know T pass straight to `detail`;
 * those that compare or copy values keep their state in a step here and send on the original
 * pointer. The forms with a predicate are chains, such as Where followed by First. They differ on
 * an empty stream: First and Last fail with an EmptySequenceException, while FirstOrDefault emits
 * the default.
 */
#pragma once

// Included by platform/rx/Observable.h.

namespace rx {
namespace detail {

using Predicate = Callback<bool(Value)>;

// Reads the untyped pointer as a T, so T must be the element type of the stream it is used on. The
// cast also admits results that convert to bool only explicitly.
template <class T, class F>
Predicate MakePredicate(F predicate) {
    return [predicate = std::move(predicate)](Value value) mutable {
        return static_cast<bool>(detail::Invoke(predicate, As<T>(value)));
    };
}

Stream Where(const Stream& source, Predicate predicate);
Stream First(const Stream& source);
Stream Last(const Stream& source, Boxer box);
Stream Take(const Stream& source, int count);
Stream TakeWhile(const Stream& source, Predicate predicate);
Stream TakeUntil(const Stream& source, const Stream& other);
Stream Skip(const Stream& source, int count);
Stream SkipWhile(const Stream& source, Predicate predicate);
Stream SkipUntil(const Stream& source, const Stream& other);
Stream SwitchIfEmpty(const Stream& source, const Stream& fallback);
Stream IgnoreElements(const Stream& source);

} // namespace detail

template <class T>
template <class F>
Observable<T> Observable<T>::Where(F predicate) const {
    // In line rather than through a `Predicate`, as it lies on the path of many a value.
    auto step = [predicate = std::move(predicate)](detail::Value value, detail::Sink& out) mutable {
        if (detail::Invoke(predicate, detail::As<T>(value)))
            out.Next(value);
    };
    return Observable(detail::Transform(stream_, std::move(step)));
}

template <class T>
Observable<T> Observable<T>::DistinctUntilChanged() const {
    auto step = [last = std::optional<T>()](detail::Value value, detail::Sink& out) mutable {
        // An empty `last` lets the first value through even if it equals `T()`. Only neighbours
        // are compared: 1 1 2 1 gives 1 2 1.
        if (last && *last == detail::As<T>(value))
            return;
        // Stored before Next, so a value emitted from inside it is compared with this one. Nothing
        // here is touched after Next, which may end the chain and this step with it.
        last.emplace(detail::As<T>(value));
        out.Next(value);
    };
    return Observable(detail::Transform(stream_, std::move(step)));
}

template <class T>
Observable<T> Observable<T>::Distinct() const {
    // A linear search asks nothing of T but `==`. The list grows with each new value for as long
    // as the subscription lasts, and so does the cost of a lookup; 1 2 1 gives 1 2.
    auto step = [seen = std::vector<T>()](detail::Value value, detail::Sink& out) mutable {
        for (const T& earlier : seen) {
            if (earlier == detail::As<T>(value))
                return;
        }
        // Recorded before Next, so that the same value emitted from inside it is already known.
        seen.push_back(detail::As<T>(value));
        out.Next(value);
    };
    return Observable(detail::Transform(stream_, std::move(step)));
}

template <class T>
Observable<T> Observable<T>::First() const {
    return Observable(detail::First(stream_));
}

template <class T>
template <class F>
Observable<T> Observable<T>::First(F predicate) const {
    return Where(std::move(predicate)).First();
}

template <class T>
Observable<T> Observable<T>::FirstOrDefault() const {
    // Take completes right after the first value, so the default is emitted only for a source that
    // completes without one.
    return Take(1).DefaultIfEmpty();
}

template <class T>
template <class F>
Observable<T> Observable<T>::FirstOrDefault(F predicate) const {
    return Where(std::move(predicate)).FirstOrDefault();
}

template <class T>
Observable<T> Observable<T>::Last() const {
    // The untyped code cannot copy a T by itself, so it is given the function that can.
    return Observable(detail::Last(stream_, detail::MakeBox<T>));
}

template <class T>
Observable<T> Observable<T>::Take(int count) const {
    return Observable(detail::Take(stream_, count));
}

template <class T>
template <class F>
Observable<T> Observable<T>::TakeWhile(F predicate) const {
    return Observable(detail::TakeWhile(stream_, detail::MakePredicate<T>(std::move(predicate))));
}

// U is of no account: what matters is when `other` emits, not what.
template <class T>
template <class U>
Observable<T> Observable<T>::TakeUntil(const Observable<U>& other) const {
    return Observable(detail::TakeUntil(stream_, other.Untyped()));
}

template <class T>
Observable<T> Observable<T>::Skip(int count) const {
    return Observable(detail::Skip(stream_, count));
}

template <class T>
template <class F>
Observable<T> Observable<T>::SkipWhile(F predicate) const {
    return Observable(detail::SkipWhile(stream_, detail::MakePredicate<T>(std::move(predicate))));
}

template <class T>
template <class U>
Observable<T> Observable<T>::SkipUntil(const Observable<U>& other) const {
    return Observable(detail::SkipUntil(stream_, other.Untyped()));
}

template <class T>
Observable<T> Observable<T>::DefaultIfEmpty(const T& fallback) const {
    // The fallback is copied into a box now, so the reference need not outlive this call.
    return Observable(detail::SwitchIfEmpty(stream_, rx::Return<T>(fallback).Untyped()));
}

template <class T>
Observable<T> Observable<T>::IgnoreElements() const {
    return Observable(detail::IgnoreElements(stream_));
}

} // namespace rx
