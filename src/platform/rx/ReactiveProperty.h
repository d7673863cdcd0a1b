#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/detail/Hub.h"

namespace rx {

/// Starts a property without a value: subscribers hear nothing until it is first set.
struct NoValue {};
inline constexpr NoValue kNoValue;

/// A value and the stream of its changes, which gives each new subscriber the current value first.
template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
public:
    ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = delete;
    ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;

    /// The default value of `T` while there is none yet; for a type without a default, that throws.
    const T& Value() const {
        if constexpr (std::is_default_constructible_v<T>) {
            static const T kDefault = T();
            return HasValue() ? *state_.value : kDefault;
        } else {
            return state_.value.value();
        }
    }
    bool HasValue() const { return state_.value.has_value(); }

protected:
    ReadOnlyReactiveProperty() : ReadOnlyReactiveProperty(*new State) {}

    void Set(T value) {
        if constexpr (requires { value == value; }) {
            if (HasValue() && *state_.value == value)
                return;
        }
        SetAndForceNotify(std::move(value));
    }

    void SetAndForceNotify(T value) {
        const detail::Ref<State> state(&state_);
        // When a subscriber sets the property, the others still get the values in order, the newest last.
        state->FinishEmission();
        state->value.emplace(value);
        state->Next(&value);
    }

    detail::Hub& Subscribers() { return state_; }

private:
    struct State final : detail::Hub {
        void Greet(detail::Sink& sink) override {
            if (value) {
                const T current = *value;
                sink.Next(&current);
            }
        }

        std::optional<T> value;
    };

    explicit ReadOnlyReactiveProperty(State& state) : Observable<T>(state.AsStream()), state_(state) {}

    State& state_;
};

/// A property that its owner sets. `Set` notifies only of a change; a type without `==` always counts as changed.
template <class T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() : ReactiveProperty(T()) {}
    explicit ReactiveProperty(T initial) { SetAndForceNotify(std::move(initial)); }
    explicit ReactiveProperty(NoValue) {}

    using ReadOnlyReactiveProperty<T>::Set;
    using ReadOnlyReactiveProperty<T>::SetAndForceNotify;
};

/// A property that follows a stream for as long as it lives. It keeps its last value when the stream completes, and
/// passes an error on to its subscribers.
template <class T>
class DerivedProperty : public ReadOnlyReactiveProperty<T> {
public:
    explicit DerivedProperty(const Observable<T>& source) { Follow(source); }
    DerivedProperty(const Observable<T>& source, T initial) {
        this->Set(std::move(initial));
        Follow(source);
    }

private:
    void Follow(const Observable<T>& source) {
        following_ = source.Subscribe([this](const T& value) { this->Set(value); },
                                      [this](const Error& error) { this->Subscribers().Fail(error); });
    }

    Subscription following_;
};

} // namespace rx
