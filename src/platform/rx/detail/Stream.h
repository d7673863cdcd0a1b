#pragma once

#include "platform/rx/Errors.h"
#include "platform/rx/Lifetime.h"

// The machinery under Observable<T>. It passes values by address and never looks at them, so it is compiled once
// rather than once for each type.
namespace rx::detail {

using Value = const void*;

template <class T>
const T& As(Value value) {
    return *static_cast<const T*>(value);
}

/// Receives one subscription's events; whatever feeds it is its child. It never throws, and takes nothing after an
/// error, completion or its end. Whoever calls it holds a reference to it.
class Sink : public Scope {
public:
    bool IsStopped() const { return flags_ != 0; }

    // Inline: every value takes this step at each operator it passes.
    void Next(Value value) {
        if (IsStopped())
            return;
        try {
            OnNext(value);
        } catch (...) {
            Thrown();
        }
    }
    void Fail(Error error);
    void Complete();

protected:
    virtual void OnNext(Value value) = 0;
    virtual void OnError(const Error& error) = 0;
    virtual void OnCompleted() = 0;
    /// One of the three above threw.
    virtual void OnThrown(const Error& error) = 0;

private:
    /// Set by an error or completion.
    static constexpr std::uint8_t kStopped = 2;

    void Thrown();
};

/// A recipe that feeds each sink it is given. An empty one stays silent for ever.
class Stream {
public:
    Stream();
    explicit Stream(Callback<void(Sink&)> feed);
    Stream(const Stream& other);
    Stream& operator=(const Stream& other);
    ~Stream();

    void Feed(Sink& sink) const;

private:
    Callback<void(Sink&)> feed_;
};

using ValueHandler = Callback<void(Value)>;

/// A subscriber's error callback, which may take the error or nothing.
struct ErrorHandler : Callback<void(const Error&)> {
    ErrorHandler() = default;

    template <class F>
        requires(!std::is_same_v<F, ErrorHandler>)
    ErrorHandler(F function)
        : Callback([function = std::move(function)](const Error& error) mutable { detail::Invoke(function, error); }) {}
};

struct Handlers {
    ValueHandler onNext;
    ErrorHandler onError;
    Action onCompleted;
};

/// The end of a chain: nothing lies downstream, so what goes wrong here is reported. Its values are dropped.
class Subscriber : public Sink {
public:
    Subscriber(ErrorHandler onError, Action onCompleted);
    ~Subscriber() override;

protected:
    void OnNext(Value) override {}

private:
    void OnError(const Error& error) override;
    void OnCompleted() override;
    void OnThrown(const Error& error) override;

    ErrorHandler onError_;
    Action onCompleted_;
};

/// A subscriber that calls `function` with each value, itself a `T`, directly rather than through a `Callback`.
template <class T, class F>
class SubscriberOf final : public Subscriber {
public:
    SubscriberOf(F&& function, ErrorHandler onError, Action onCompleted)
        : Subscriber(std::move(onError), std::move(onCompleted)), function_(static_cast<F&&>(function)) {}

private:
    void OnNext(Value value) override { detail::Invoke(function_, As<T>(value)); }

    F function_;
};

/// Both take ownership of `subscriber`, which is new.
Subscription Subscribe(const Stream& stream, Subscriber* subscriber);
void Subscribe(const Stream& stream, Lifetime& lifetime, Subscriber* subscriber);

/// The inside of an operator: a sink that passes events on to another, and turns what it throws into an error there.
class Relay : public Sink {
public:
    explicit Relay(Sink& out);
    ~Relay() override;

    /// Subscribes to `source` for as long as the sink downstream lasts.
    void Listen(const Stream& source);

protected:
    Sink& Out() const { return *out_; }

    void OnNext(Value value) override;
    void OnError(const Error& error) override;
    void OnCompleted() override;
    void OnThrown(const Error& error) override;

private:
    Ref<Sink> out_;
};

/// Subscribes to `source` on behalf of `out`. The events that have no handler go straight to `out`.
void Connect(const Stream& source, Sink& out, Handlers handlers = {});

/// `source` seen through a new relay for each subscriber.
Stream Through(const Stream& source, Callback<Relay*(Sink&)> makeRelay);

template <class Step>
class StepRelay final : public Relay {
public:
    StepRelay(Sink& out, const Step& step) : Relay(out), step_(step) {}

private:
    void OnNext(Value value) override { step_(value, Out()); }

    Step step_;
};

/// Runs `step(value, out)` for each value. Every subscriber has its own copy of `step`, and so of its state.
template <class Step>
Stream Transform(const Stream& source, Step step) {
    return Through(source, [step = std::move(step)](Sink& out) -> Relay* { return new StepRelay<Step>(out, step); });
}

/// Keeps a copy of a value for an operator that does not know its type.
class Box : public Counted {
public:
    virtual Value Get() const = 0;
};

using Boxer = Ref<Box> (*)(Value);

template <class T>
Ref<Box> MakeBox(Value value) {
    struct BoxOf final : Box {
        explicit BoxOf(const T& original) : copy(original) {}
        Value Get() const override { return &copy; }
        T copy;
    };
    return new BoxOf(As<T>(value));
}

} // namespace rx::detail
