/*
 * Checks the edges of a subscription's life: ending during a subscribe or an emission, destroying
 * the emitter from a subscriber, and errors that nobody handles. Subjects and properties are
 * driven by hand, so each event has run its course when the call returns. Recorder writes down
 * what it receives as text, with values set apart by spaces, `|` for completion and `!` before an
 * error.
 */
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/tests/Recorder.h"

#include <gtest/gtest.h>

namespace rx {
namespace {

TEST(Lifetime, EndsInOrderAndStaysUsable) {
    std::string log;
    {
        Lifetime lifetime;
        lifetime.Add([&] { log += 'a'; });
        // Adds during Clear. The new entry is not run by that same Clear but kept for the next
        // end, here the destructor, hence "ab" and then "abc".
        lifetime.Add([&] { lifetime.Add([&] { log += 'c'; }); });
        lifetime.Add([&] { log += 'b'; });
        lifetime.Clear();
        EXPECT_EQ(log, "ab");
    }
    EXPECT_EQ(log, "abc");
}

TEST(Lifetime, LetsGoOfFinishedSubscriptions) {
    Lifetime lifetime;
    Subject<> source;
    const auto captured = std::make_shared<int>();
    source.SelectMany([captured] { return Return(); }).First().Subscribe(lifetime, [captured] {});
    source.OnNext();
    // Both lambdas held a copy. A count of 1 shows that they are gone although the lifetime and
    // the source still exist.
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_FALSE(source.HasObservers());
}

TEST(Lifetime, EndedDuringASynchronousSubscribeStopsTheSource) {
    auto lifetime = std::make_unique<Lifetime>();
    int produced = 0;
    bool cleanedUp = false;
    const auto endless = Create<int>([&](Observer<int> observer) {
        // The loop runs inside Subscribe, before there is a subscription to hand back, so the end
        // of the lifetime has to reach the observer by itself.
        while (!observer.IsDisposed())
            observer.OnNext(++produced);
        // By now the stream has ended, so the cleanup has to run at once instead of being stored.
        return Subscription([&] { cleanedUp = true; });
    });
    // Skips 1 and 2, so 3 is the value that destroys the lifetime and the last one produced.
    endless.Skip(2).Subscribe(*lifetime, [&] { lifetime.reset(); });
    EXPECT_EQ(produced, 3);
    EXPECT_TRUE(cleanedUp);
}

TEST(Emission, SkipsThoseWhoLeaveOrJoinDuringIt) {
    Subject<int> subject;
    std::optional<Recorder> leaver, joiner;
    // Subscribed first, so it acts before the others have had their turn with the value 1.
    const auto meddler = subject.First().Subscribe([&] {
        leaver->lifetime.Clear();
        joiner.emplace(subject);
    });
    leaver.emplace(subject);
    const Recorder stayer(subject);
    subject.OnNext(1);
    subject.OnNext(2);
    // The leaver goes before its turn and gets nothing; the joiner comes too late for 1 and starts
    // with 2.
    EXPECT_EQ(leaver->events, "");
    EXPECT_EQ(joiner->events, "2");
    EXPECT_EQ(stayer.events, "1 2");
}

TEST(Emission, FromInsideAnEmissionDoesNotSlipPastFirst) {
    Subject<int> subject;
    // The nested 2 reaches Take while 1 is still being passed on, and is dropped because the count
    // is already 0.
    const Recorder recorder(subject.First().Do([&](int value) { subject.OnNext(value + 1); }));
    subject.OnNext(1);
    EXPECT_EQ(recorder.events, "1 |");
}

TEST(Emission, OutlivesItsEmitter) {
    auto property = std::make_unique<ReactiveProperty<int>>(1);
    const Observable<int> copy = *property;
    // A property gives its current value on subscribing; skipping that one puts off the
    // destruction until Set is under way.
    const auto destroyer = copy.Skip(1).Subscribe([&] { property.reset(); });
    const Recorder recorder(copy);
    property->Set(2);
    EXPECT_EQ(recorder.events, "1 2");
    // The copy still gives the last value to a new subscriber, and no completion, after the
    // property is gone.
    EXPECT_EQ(Recorder(copy).events, "2");
}

TEST(Emission, SurvivesTheSubscriberEndingItsChainAndDestroyingTheSubject) {
    auto subject = std::make_unique<Subject<int>>();
    std::string seen;
    Subscription subscription;
    subscription = subject->Select([](int value) { return value * 2; })
                       .Where([](int value) { return value > 0; })
                       .DistinctUntilChanged()
                       .Subscribe([&](int value) {
                           seen += std::to_string(value);
                           // The steps above are still on the stack when their chain and then the
                           // subject go, so they must not use their own state after Next returns.
                           subscription.Dispose();
                           subject.reset();
                       });
    subject->OnNext(1);
    EXPECT_EQ(seen, "2");
    EXPECT_FALSE(subject);
}

TEST(Subject, TellsLateSubscribersOnlyHowItEnded) {
    Subject<int> subject;
    subject.OnNext(1);
    subject.OnError(std::runtime_error("boom"));
    // The first ending counts: this one is ignored, and the earlier 1 is not replayed.
    subject.OnCompleted();
    EXPECT_EQ(Recorder(subject).events, "!boom");
}

TEST(Errors, ThatNobodyHandlesGoToTheNewestSinkAndSpareTheEmitter) {
    std::string outer, inner;
    const ErrorSink outerSink([&](const Error& error) { outer += Describe(error); });
    Subject<int> subject;
    const auto thrower = subject.Subscribe([](int value) { throw std::runtime_error(std::to_string(value)); });
    const Recorder bystander(subject);
    {
        // The newest sink takes precedence while it exists; after this block, errors go to the
        // outer one again.
        const ErrorSink innerSink([&](const Error& error) { inner += Describe(error); });
        subject.OnNext(1);
    }
    // That "2" shows up in `outer` proves that the thrower stayed subscribed after its first
    // exception.
    subject.OnNext(2);
    // The thrower has no error handler, so "boom" goes to the sink as well, while the bystander
    // receives it as an ordinary event.
    subject.OnError(std::runtime_error("boom"));
    EXPECT_EQ(inner, "1");
    EXPECT_EQ(outer, "2boom");
    EXPECT_EQ(bystander.events, "1 2 !boom");
}

} // namespace
} // namespace rx
