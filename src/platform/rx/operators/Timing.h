/*
 * Declares the time-based sources and defines the typed Delay, Debounce and Timeout, which hand
 * over to `detail`. Schedulers are kept by reference, so they must outlive whatever is built on
 * them. Delay and Debounce pass `MakeBox<T>` along because they hold values beyond the call that
 * delivers them; Timeout holds none.
 */
#pragma once

// Included by platform/rx/Observable.h.

namespace rx {
namespace detail {

Stream Delay(const Stream& source, Boxer box, IScheduler& scheduler, Duration delay);
Stream Debounce(const Stream& source, Boxer box, IScheduler& scheduler, Duration quiet);
Stream Timeout(const Stream& source, IScheduler& scheduler, Duration limit);

} // namespace detail

/// One value after `delay`, then completion.
Observable<Unit> Timer(IScheduler& scheduler, Duration delay);
/// 0, 1, 2... one every `period`, without drifting.
Observable<int> Interval(IScheduler& scheduler, Duration period);
// Does not complete by itself, so it runs until its subscription ends.
Observable<Unit> EveryFrame(IScheduler& scheduler);
// A Timer with no delay: one value, then completion.
Observable<Unit> NextFrame(IScheduler& scheduler);

template <class T>
Observable<T> Observable<T>::Delay(IScheduler& scheduler, Duration delay) const {
    return Observable(detail::Delay(stream_, detail::MakeBox<T>, scheduler, delay));
}

template <class T>
Observable<T> Observable<T>::Debounce(IScheduler& scheduler, Duration quiet) const {
    return Observable(detail::Debounce(stream_, detail::MakeBox<T>, scheduler, quiet));
}

template <class T>
Observable<T> Observable<T>::Timeout(IScheduler& scheduler, Duration limit) const {
    return Observable(detail::Timeout(stream_, scheduler, limit));
}

} // namespace rx
