/*
 * Adds side effects and error recovery to a stream. Do places a relay in the path that runs an
 * action and then passes the event on, while the others work on the subscription itself: before it
 * starts, when it ends, or by connecting another stream after an error.
 */
#include "platform/rx/Observable.h"

namespace rx::detail {
namespace {

class Tap final : public Relay {
public:
    Tap(Sink& out, Handlers actions) : Relay(out), actions_(std::move(actions)) {}

private:
    void OnNext(Value value) override {
        // Callers such as DoOnError set a single handler, so each is tested before use. The action
        // runs before the subscriber sees the event.
        if (actions_.onNext)
            actions_.onNext(value);
        Out().Next(value);
    }
    void OnError(const Error& error) override {
        if (actions_.onError)
            actions_.onError(error);
        Out().Fail(error);
    }
    void OnCompleted() override {
        if (actions_.onCompleted)
            actions_.onCompleted();
        Out().Complete();
    }

    Handlers actions_;
};

} // namespace

Stream Do(const Stream& source, Handlers actions) {
    return Through(source, [actions](Sink& out) { return new Tap(out, actions); });
}

Stream DoOnSubscribe(const Stream& source, Action action) {
    return Defer([source, action] {
        action();
        return source;
    });
}

Stream Finally(const Stream& source, Action action) {
    return Stream([source, action](Sink& out) {
        Connect(source, out);
        // A source that emits at once may already have ended `out` by the time this is reached.
        out.AtEnd(action);
    });
}

Stream Catch(const Stream& source, Recovery recover) {
    return Stream([source, recover](Sink& out) {
        const auto onError = [recover, &out](const Error& error) {
            // The replacement feeds the same `out`, so the subscriber sees one unbroken stream. It
            // is connected without this handler, so an error of its own is not offered to
            // `recover` again.
            if (const auto next = recover(error))
                Connect(*next, out);
            else
                out.Fail(error);
        };
        Connect(source, out, {.onError = onError});
    });
}

} // namespace rx::detail
