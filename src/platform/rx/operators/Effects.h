/*
 * Typed front of the side-effect and recovery operators: each member hands its stream and callback
 * to `detail` and wraps the result as `Observable<T>` again. Catch does its matching here, because
 * the untyped layer knows nothing of exception types and just asks whether there is a stream to go
 * on with.
 */
#pragma once

// Included by platform/rx/Observable.h.

namespace rx {
namespace detail {

/// Gives the stream to continue with, or nothing to let the error pass.
using Recovery = Callback<std::optional<Stream>(const Error&)>;

Stream Do(const Stream& source, Handlers actions);
Stream DoOnSubscribe(const Stream& source, Action action);
Stream Finally(const Stream& source, Action action);
Stream Catch(const Stream& source, Recovery recover);

} // namespace detail

template <class T>
template <class F>
Observable<T> Observable<T>::Do(F action) const {
    return Observable(detail::Do(stream_, {.onNext = Untyped(std::move(action))}));
}

template <class T>
Observable<T> Observable<T>::DoOnError(detail::ErrorHandler action) const {
    return Observable(detail::Do(stream_, {.onError = action}));
}

template <class T>
Observable<T> Observable<T>::DoOnCompleted(detail::Action action) const {
    return Observable(detail::Do(stream_, {.onCompleted = action}));
}

template <class T>
Observable<T> Observable<T>::DoOnSubscribe(detail::Action action) const {
    return Observable(detail::DoOnSubscribe(stream_, action));
}

template <class T>
Observable<T> Observable<T>::Finally(detail::Action action) const {
    return Observable(detail::Finally(stream_, action));
}

// Handles an error if it holds an E, and otherwise answers with nothing, upon which
// `detail::Catch` fails with the same error. An E of `Error` matches whatever comes.
template <class T>
template <class E, class F>
Observable<T> Observable<T>::Catch(F handler) const {
    auto recover = [handler = std::move(handler)](const Error& error) mutable -> std::optional<detail::Stream> {
        // A handler may ask for the error as it is, to pass it on with its own type.
        if constexpr (std::is_same_v<E, Error>) {
            // Going through `Observable` makes the compiler check that the handler's stream fits
            // this element type, which taking its bare `Stream` would not.
            return Observable(detail::Invoke(handler, error)).stream_;
        } else if (const E* exception = ErrorAs<E>(error)) {
            // A handler that accepts the exception gets it directly. Others go through Invoke,
            // among them the `rx::Empty<T>` of CatchIgnore, which takes no argument.
            if constexpr (requires { handler(*exception); })
                return Observable(handler(*exception)).stream_;
            else
                return Observable(detail::Invoke(handler, error)).stream_;
        }
        // Reached when ErrorAs found no E.
        return std::nullopt;
    };
    return Observable(detail::Catch(stream_, std::move(recover)));
}

template <class T>
template <class E>
Observable<T> Observable<T>::CatchIgnore() const {
    // The subscriber sees an ordinary completion in place of the error.
    return Catch<E>(rx::Empty<T>);
}

} // namespace rx
