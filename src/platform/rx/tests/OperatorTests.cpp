/*
 * Runs chains of operators and compares the text of what they emit with the expected text. Cold
 * streams go through one table of cases. Where order matters, subjects let a test push values and
 * completion by hand. The `Timing` tests share a scheduler whose clock they move with `Advance`,
 * so the moment just before something is due can be checked as well.
 */
#include "platform/rx/ManualScheduler.h"
#include "platform/rx/tests/Recorder.h"

#include <gtest/gtest.h>

namespace rx {
namespace {

using namespace std::chrono_literals;

Observable<int> Of(std::vector<int> values) {
    return FromRange(std::move(values));
}

Observable<int> Boom() {
    return Throw<int>(std::runtime_error("boom"));
}

// Packs a vector into one int, since `Recorder` takes only streams of ints: {2, 0, 3} goes 2, 20,
// 203.
int Digits(const std::vector<int>& digits) {
    int number = 0;
    for (const int digit : digits)
        number = number * 10 + digit;
    return number;
}

TEST(Operators, GiveTheSameResultToEverySubscriber) {
    const auto numbers = Of({1, 2, 2, 3, 1});
    const auto isSmall = [](int value) { return value < 3; };
    const auto none = Empty<int>();
    // `Scan` does not emit its seed: 10 + 1 gives 11 first. `WhenAll` takes the last value of each
    // source and 0 for the empty one, hence 203. `CombineLatest` runs the first source to its end
    // before the second starts, so only 2 meets 3 and 4. `TakeUntil` stops at a value, not at a
    // mere completion. The 100,000 empty sources would strain the stack if `Concat` nested a call
    // for each.
    const std::pair<Observable<int>, const char*> cases[] = {
        {numbers.Where(isSmall).Select([](int value) { return value * 10; }), "10 20 20 10 |"},
        {numbers.DistinctUntilChanged(), "1 2 3 1 |"},
        {numbers.Distinct(), "1 2 3 |"},
        {numbers.Scan(10, std::plus()), "11 13 15 18 19 |"},
        {numbers.Pairwise().Select([](Pair<int> pair) { return pair.current - pair.previous; }), "1 0 1 -2 |"},
        {numbers.Skip(1).Take(2), "2 2 |"},
        {Never<int>().Take(0), "|"},
        {numbers.TakeWhile(isSmall), "1 2 2 |"},
        {numbers.SkipWhile(isSmall), "3 1 |"},
        {numbers.TakeUntil(Return()), "|"},
        {numbers.Take(1).TakeUntil(Empty()), "1 |"},
        {numbers.SkipUntil(Never()), "|"},
        {numbers.First(std::not_fn(isSmall)), "3 |"},
        {Of({4, 5}).Last(), "5 |"},
        {none.First(), "!sequence is empty"},
        {none.FirstOrDefault(), "0 |"},
        {none.DefaultIfEmpty(7).StartWith(6), "6 7 |"},
        {numbers.ToVector().Select(Digits), "12231 |"},
        {Of({1, 2}).SelectMany([](int value) {
             return Of({value, -value});
         }),
         "1 -1 2 -2 |"},
        {numbers.AsUnit().Then([] { return Return(9); }), "9 |"},
        {Boom().Then(Return(9)), "!boom"},
        {Concat(Return(1), Boom(), Return(2)), "1 !boom"},
        {Merge(Return(1), Never<int>(), Return(2)), "1 2"},
        {WhenAll(Of({1, 2}), none, Return(3)).Select(Digits), "203 |"},
        {WhenAll({}).Select([] { return 1; }), "1 |"},
        {WhenAll({Empty(), Return(), Return()}).Select([] { return 1; }), "1 |"},
        {CombineLatest(std::vector{Of({1, 2}), Of({3, 4})}).Select(Digits), "23 24 |"},
        {numbers.Select([](int) -> int { throw std::runtime_error("thrown"); }), "!thrown"},
        {numbers.Where([](int) -> bool { throw std::runtime_error("thrown"); }), "!thrown"},
        {Defer([]() -> Observable<int> { throw std::runtime_error("thrown"); }), "!thrown"},
        {Boom().Catch<std::runtime_error>([](const std::runtime_error&) { return Return(5); }), "5 |"},
        {Boom().Catch([](const Error& error) { return Throw<int>(error); }), "!boom"},
        {Boom().CatchIgnore<std::logic_error>(), "!boom"},
        {Boom().CatchIgnore(), "|"},
        {Concat(std::vector(100'000, none)), "|"},
    };
    for (const auto& [stream, expected] : cases) {
        EXPECT_EQ(Recorder(stream).events, expected);
        // The second run finds state kept in the operator instead of the subscription: a shared
        // set of seen values would turn `Distinct` into "|" here.
        EXPECT_EQ(Recorder(stream).events, expected);
    }
}

TEST(Operators, SwitchFollowsTheNewestStreamAndWaitsForIt) {
    Subject<Observable<int>> outer;
    Subject<int> older, newer;
    const Recorder recorder(outer.Switch());
    outer.OnNext(older);
    older.OnNext(1);
    outer.OnNext(newer);
    EXPECT_FALSE(older.HasObservers());
    // The end of the outer stream must not end the result while `newer` still runs.
    outer.OnCompleted();
    newer.OnNext(2);
    EXPECT_EQ(recorder.events, "1 2");
    newer.OnCompleted();
    EXPECT_EQ(recorder.events, "1 2 |");
}

TEST(Operators, CombineLatestWaitsForEverySource) {
    Subject<int> tens, ones;
    const Recorder recorder(tens.CombineLatest(ones, [](int ten, int one) { return ten * 10 + one; }));
    tens.OnNext(1);
    // Replaces the 1 before `ones` has a value, so no 13 appears. The 2 stays in use after `tens`
    // completes and gives 24.
    tens.OnNext(2);
    ones.OnNext(3);
    tens.OnCompleted();
    ones.OnNext(4);
    ones.OnCompleted();
    EXPECT_EQ(recorder.events, "23 24 |");
}

// In `svcCf` the operator's `c` precedes the subscriber's `C`, and `f` is last. `Dispose` is what
// ends `Never`; for the other two it follows the end and must not add a second `f`.
TEST(Operators, FinallyRunsOnceAfterTheSubscriberHoweverTheStreamEnds) {
    for (const auto& [source, expected] :
         {std::pair{Return(1), "svcCf"}, std::pair{Boom(), "seEf"}, std::pair{Never<int>(), "sf"}}) {
        std::string log;
        const auto note = [&log](char letter) { return [&log, letter] { log += letter; }; };
        source.DoOnSubscribe(note('s'))
            .Do(note('v'))
            .DoOnError(note('e'))
            .DoOnCompleted(note('c'))
            .Finally(note('f'))
            .SubscribeCompleted(note('C'), note('E'))
            .Dispose();
        EXPECT_EQ(log, expected);
    }
}

class Timing : public testing::Test {
protected:
    ManualScheduler scheduler;
    Subject<int> source;
};

TEST_F(Timing, DelayShiftsValuesAndCompletionButNotErrors) {
    const Recorder recorder(source.Delay(scheduler, 1s));
    source.OnNext(1);
    source.OnNext(2);
    scheduler.Advance(999ms);
    // Sent at 999 ms, so due at 1999 ms: completion has a delay of its own.
    source.OnCompleted();
    EXPECT_EQ(recorder.events, "");
    scheduler.Advance(1ms);
    EXPECT_EQ(recorder.events, "1 2");
    scheduler.Advance(999ms);
    EXPECT_EQ(recorder.events, "1 2 |");
    EXPECT_EQ(Recorder(Boom().Delay(scheduler, 1s)).events, "!boom");
}

TEST_F(Timing, DebounceKeepsTheLastOfABurst) {
    const Recorder recorder(source.Debounce(scheduler, 1s));
    for (const int value : {1, 2, 3}) {
        source.OnNext(value);
        // Each gap of 900 ms is shorter than the second of quiet needed, so every value restarts
        // the wait; 3 comes out at 2800 ms.
        scheduler.Advance(900ms);
    }
    EXPECT_EQ(recorder.events, "");
    scheduler.Advance(100ms);
    source.OnNext(4);
    // Completion must not lose the 4 that is still waiting.
    source.OnCompleted();
    scheduler.Advance(2s);
    EXPECT_EQ(recorder.events, "3 4 |");
}

TEST_F(Timing, TimeoutCountsFromTheLastValue) {
    const Recorder recorder(source.Timeout(scheduler, 1s).Catch<TimeoutException>([] { return Return(-1); }));
    scheduler.Advance(900ms);
    source.OnNext(1);
    scheduler.Advance(900ms);
    EXPECT_EQ(recorder.events, "1");
    // Makes 1900 ms in all, a full second after the value at 900 ms.
    scheduler.Advance(100ms);
    EXPECT_EQ(recorder.events, "1 -1 |");
    EXPECT_FALSE(source.HasObservers());
}

TEST_F(Timing, ClocksTickUntilDisposed) {
    Recorder beats(Interval(scheduler, 1s));
    // Each `Advance` counts as one frame, whatever its length: two zeros come from `EveryFrame`
    // and one from `NextFrame`.
    const Recorder frames(EveryFrame(scheduler).Merge(NextFrame(scheduler)).Select([] { return 0; }));
    scheduler.Advance(3500ms);
    beats.lifetime.Clear();
    scheduler.Advance(5s);
    EXPECT_EQ(beats.events, "0 1 2");
    EXPECT_EQ(frames.events, "0 0 0");
}

} // namespace
} // namespace rx
