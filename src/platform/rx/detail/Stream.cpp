/*
 * Moves events from sources to sinks. Subscribe and Listen pass a sink to Stream::Feed, which runs
 * the stored recipe, and the recipe sends the sink its events. Relays are the links between, each
 * a child of the sink downstream, so ending that sink ends what feeds it. What a handler throws
 * becomes an error downstream or goes to ReportError.
 */
#include "platform/rx/detail/Stream.h"

namespace rx::detail {
namespace {

class HandlerRelay final : public Relay {
public:
    HandlerRelay(Sink& out, Handlers handlers) : Relay(out), handlers_(std::move(handlers)) {}

private:
    // A handler replaces the forwarding rather than adding to it: with onCompleted set, the relay
    // ends but the sink downstream stays open.
    void OnNext(Value value) override { handlers_.onNext ? handlers_.onNext(value) : Out().Next(value); }
    void OnError(const Error& error) override { handlers_.onError ? handlers_.onError(error) : Out().Fail(error); }
    void OnCompleted() override { handlers_.onCompleted ? handlers_.onCompleted() : Out().Complete(); }

    Handlers handlers_;
};

} // namespace

void Sink::Thrown() {
    OnThrown(std::current_exception());
}

void Sink::Fail(Error error) {
    if (IsStopped())
        return;
    // Set before the handler runs, so that events it causes on this sink are ignored.
    flags_ |= kStopped;
    try {
        OnError(error);
    } catch (...) {
        OnThrown(std::current_exception());
    }
    End();
}

void Sink::Complete() {
    if (IsStopped())
        return;
    flags_ |= kStopped;
    try {
        OnCompleted();
    } catch (...) {
        OnThrown(std::current_exception());
    }
    End();
}

Stream::Stream() = default;
Stream::Stream(Callback<void(Sink&)> feed) : feed_(std::move(feed)) {}
Stream::Stream(const Stream& other) = default;
Stream& Stream::operator=(const Stream& other) = default;
Stream::~Stream() = default;

void Stream::Feed(Sink& sink) const {
    if (!feed_ || sink.IsStopped())
        return;
    // The subscriber may destroy this stream's owner before the call returns.
    const auto feed = feed_;
    const Ref<Sink> keepAlive(&sink);
    try {
        feed(sink);
    } catch (...) {
        // A stopped sink would ignore the error, so it is reported instead of being lost.
        if (sink.IsStopped())
            ReportError(std::current_exception());
        else
            sink.Fail(std::current_exception());
    }
}

Subscriber::Subscriber(ErrorHandler onError, Action onCompleted)
    : onError_(std::move(onError)), onCompleted_(std::move(onCompleted)) {}

Subscriber::~Subscriber() = default;

void Subscriber::OnError(const Error& error) {
    onError_ ? onError_(error) : ReportError(error);
}

void Subscriber::OnCompleted() {
    if (onCompleted_)
        onCompleted_();
}

// After an exception from a value callback the subscription goes on, since nothing here stops the
// sink; a Relay fails its output instead.
void Subscriber::OnThrown(const Error& error) {
    ReportError(error);
}

Subscription Subscribe(const Stream& stream, Subscriber* subscriber) {
    const Ref<Sink> owned(subscriber);
    stream.Feed(*owned);
    return Subscription(Ref<Scope>(owned.Get()));
}

void Subscribe(const Stream& stream, Lifetime& lifetime, Subscriber* subscriber) {
    const Ref<Sink> owned(subscriber);
    // Owned before the first value, so that a callback which ends the lifetime stops a synchronous source.
    lifetime.Add(Subscription(Ref<Scope>(owned.Get())));
    stream.Feed(*owned);
}

Relay::Relay(Sink& out) : out_(&out) {}
Relay::~Relay() = default;

void Relay::Listen(const Stream& source) {
    const Ref<Relay> keepAlive(this);
    if (out_->IsStopped())
        return;
    // Adopted before feeding, so that the end of out_ can stop a source that emits at once. The
    // two hold references to each other until one of them ends.
    out_->Adopt(*this);
    source.Feed(*this);
}

void Relay::OnNext(Value value) {
    out_->Next(value);
}

void Relay::OnError(const Error& error) {
    out_->Fail(error);
}

void Relay::OnCompleted() {
    out_->Complete();
}

void Relay::OnThrown(const Error& error) {
    if (out_->IsStopped())
        ReportError(error);
    else
        out_->Fail(error);
}

void Connect(const Stream& source, Sink& out, Handlers handlers) {
    Ref<Relay>(new HandlerRelay(out, std::move(handlers)))->Listen(source);
}

Stream Through(const Stream& source, Callback<Relay*(Sink&)> makeRelay) {
    // The temporary Ref owns the new relay until Listen returns.
    return Stream([source, makeRelay](Sink& out) { Ref<Relay>(makeRelay(out))->Listen(source); });
}

} // namespace rx::detail
