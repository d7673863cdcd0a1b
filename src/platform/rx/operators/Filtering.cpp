/*
 * Decides which values pass and when a stream ends early. Rules that look at one value at a time
 * are steps for Transform, with their counters and flags kept inside the lambda. Rules that depend
 * on a second stream or on completion connect their sources by hand or use a relay. First and Last
 * are put together from the others, and the error for an empty sequence comes from First.
 */
#include "platform/rx/Observable.h"

#include <memory>

namespace rx::detail {

Stream Where(const Stream& source, Predicate predicate) {
    return Transform(source, [predicate](Value value, Sink& out) {
        if (predicate(value))
            out.Next(value);
    });
}

Stream First(const Stream& source) {
    // Deferred, so the exception is made only when the source has completed without a value.
    return SwitchIfEmpty(Take(source, 1), Defer([] { return Throw(ToError(EmptySequenceException())); }));
}

Stream Last(const Stream& source, Boxer box) {
    return First(Stream([source, box](Sink& out) {
        // Boxed because the value has to outlast the call that delivered it. Each new value
        // replaces the box, and a null one at completion means there was none, which First then
        // turns into an error.
        const auto last = std::make_shared<Ref<Box>>();
        Connect(source, out,
                {.onNext = [last, box](Value value) { *last = box(value); },
                 .onCompleted = [last, &out] { (*last ? Return(*last) : Empty()).Feed(out); }});
    }));
}

Stream Take(const Stream& source, int count) {
    // The source is not even subscribed to.
    if (count <= 0)
        return Empty();
    return Transform(source, [left = count](Value value, Sink& out) mutable {
        // Counted first: the subscriber may make the source emit again.
        if (left == 0)
            return;
        // Kept in a local, since an emission from inside Next changes `left`. With a count of 2, a
        // nested second value brings `left` to 0 and completes; the outer call still has false and
        // does not complete again.
        const bool isLast = --left == 0;
        out.Next(value);
        if (isLast)
            out.Complete();
    });
}

Stream TakeWhile(const Stream& source, Predicate predicate) {
    // The value that fails the test is dropped, not sent as the last one.
    return Transform(source,
                     [predicate](Value value, Sink& out) { predicate(value) ? out.Next(value) : out.Complete(); });
}

Stream TakeUntil(const Stream& source, const Stream& other) {
    return Stream([source, other](Sink& out) {
        // Connected before the source, so that an `other` that emits at once ends the stream
        // before the source can send anything. The empty handler keeps the completion of `other`
        // from ending the stream.
        Connect(other, out, {.onNext = [&out](Value) { out.Complete(); }, .onCompleted = [] {}});
        Connect(source, out);
    });
}

Stream Skip(const Stream& source, int count) {
    return Transform(source, [left = count](Value value, Sink& out) mutable {
        if (left > 0)
            --left;
        else
            out.Next(value);
    });
}

Stream SkipWhile(const Stream& source, Predicate predicate) {
    return Transform(source, [predicate, skipping = true](Value value, Sink& out) mutable {
        // Once false it stays false, and the predicate is no longer called: skipping while below
        // 3, the values 1 3 2 give 3 2.
        skipping = skipping && predicate(value);
        if (!skipping)
            out.Next(value);
    });
}

Stream SkipUntil(const Stream& source, const Stream& other) {
    return Stream([source, other](Sink& out) {
        const auto isOpen = std::make_shared<bool>(false);
        // Connected first, so that an `other` that emits at once opens the gate in time for the
        // source's first value. One value is enough, as the flag is not reset.
        Connect(Take(other, 1), out, {.onNext = [isOpen](Value) { *isOpen = true; }, .onCompleted = [] {}});
        Connect(Where(source, [isOpen](Value) { return *isOpen; }), out);
    });
}

Stream SwitchIfEmpty(const Stream& source, const Stream& fallback) {
    class Watcher final : public Relay {
    public:
        Watcher(Sink& out, const Stream& fallback) : Relay(out), fallback_(fallback) {}

    private:
        void OnNext(Value value) override {
            // Set before passing on, in case the source completes from inside Next; the fallback
            // would then follow a stream that was not empty.
            isEmpty_ = false;
            Out().Next(value);
        }
        // The fallback brings its own completion, so `Out()` is not completed here in that case.
        void OnCompleted() override { isEmpty_ ? Connect(fallback_, Out()) : Out().Complete(); }

        Stream fallback_;
        bool isEmpty_ = true;
    };
    return Through(source, [fallback](Sink& out) { return new Watcher(out, fallback); });
}

Stream IgnoreElements(const Stream& source) {
    return Transform(source, [](Value, Sink&) {});
}

} // namespace rx::detail
