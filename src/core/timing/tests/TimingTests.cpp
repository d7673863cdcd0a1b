/*
 * Checks the countdown timer and the brushing sequence runner at their exact limits. No test waits
 * for real time: each feeds its spans by hand, through a subject, straight to the timer, or
 * through a clock and frame loop it steps itself. The runner tests share a fixture whose quick
 * brushing toggle reads preferences held in memory.
 */
#include "core/timing/GameplaySequence.h"
#include "foundation/preferences/Toggles.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/FrameLoop.h"
#include "platform/rx/Subject.h"

#include <gtest/gtest.h>

namespace Zorbel {
namespace {

using namespace std::chrono_literals;
using enum Vantrel::MouthZone16;

TEST(CountDownTimer, EndsItsSlicesOnTheRightTicks) {
    struct Case {
        float delay;
        int loops;
        std::vector<float> ticks;
        std::vector<int> endsOn;
    };
    // With a delay of 1 and two loops, steps of 0.7 end slices on ticks 2, 3 and 5: three ends in
    // all, because the time left over (0.4, then 0.1) counts towards the next slice. In the
    // infinite case a tick of 2.5 gives just one end; the 1.5 left over gives the next on tick 2.
    const Case cases[] = {
        {1, CountDownTimer::kOnce, {0.4f, 0.4f, 0.4f, 5}, {3}},
        {1, 2, {0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 5}, {2, 3, 5}},
        {1, CountDownTimer::kInfinite, {2.5f, 0.1f, 0.1f}, {1, 2}},
        {0, CountDownTimer::kOnce, {0.1f, 0.1f}, {1}},
    };
    for (const Case& each : cases) {
        CountDownTimer timer;
        int tick = 0;
        std::vector<int> ends;
        timer.Start(
            each.delay, [&] { ends.push_back(tick); }, each.loops);
        for (const float deltaTime : each.ticks) {
            ++tick;
            timer.Tick(deltaTime);
        }
        EXPECT_EQ(ends, each.endsOn);
    }
}

TEST(CountDownTimer, APauseHoldsTheSliceButNotTheTotalAndACallbackMayRestartIt) {
    CountDownTimer timer;
    // Restarting from inside the callback replaces the very function that is running. Reading
    // `next` afterwards checks that its captures are still alive.
    timer.Start(1, [&timer, next = std::make_shared<float>(5)] {
        timer.Start(*next);
        EXPECT_EQ(*next, 5);
    });
    // The refused call must leave the earlier countdown as it was, so 1 still remains below.
    EXPECT_THROW(timer.Start(9, {}, -1), std::invalid_argument);
    timer.Pause();
    timer.Tick(2);
    EXPECT_EQ(timer.RemainingDuration(), 1);
    EXPECT_EQ(timer.TotalElapsedDuration().Value(), 2);
    timer.Play();
    timer.Tick(1);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.RemainingDuration(), 5);
}

struct SequenceRunnerTest : testing::Test {
    Vantrel::InMemoryPrefs prefs;
    Vantrel::QuickBrushingToggle quickBrushing{prefs};
    rx::Lifetime lifetime;
};

TEST_F(SequenceRunnerTest, ZonesShareTheTimeWithoutDrifting) {
    rx::Subject<float> ticks;
    const GameplaySequence sequence{UpIncExt, LoIncExt, UpMolLeInt};
    GameplaySequenceRunner runner(sequence, 90, ticks, quickBrushing);
    GameplaySequence seen;
    int ends = 0;
    runner.Zone().Subscribe(lifetime, [&](auto zone) { seen.push_back(zone); });
    runner.EndNotification().Subscribe(lifetime, [&] { ++ends; });
    // A tick before `Start` must not count.
    ticks.OnNext(100);
    runner.Start();

    // Three zones share 90, so each lasts 30; 45 is halfway through the second.
    ticks.OnNext(45);
    EXPECT_EQ(runner.RemainingDurationInZone().Value(), 15);
    EXPECT_EQ(runner.TotalRemainingDuration().Value(), 45);
    ticks.OnNext(44);
    EXPECT_EQ(ends, 0);
    ticks.OnNext(1);
    ticks.OnNext(100);
    // The one who subscribes after the end is told too, which makes the second count. The extra
    // tick of 100 adds none.
    runner.EndNotification().Subscribe(lifetime, [&] { ++ends; });
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(seen, sequence);
}

TEST_F(SequenceRunnerTest, AQuickBrushingLastsTenUnpausedSeconds) {
    engine::Clock clock(QDateTime({2026, 3, 2}, {10, 0}));
    engine::FrameLoop loop(clock);
    rx::ReactiveProperty<PauseStatus> status;
    PausableTicker ticker(loop, status);
    quickBrushing.ForceAs(Vantrel::ForcedState::On);
    GameplaySequenceRunner runner({UpIncExt}, 120, ticker, quickBrushing);
    runner.Start();
    // The ticker is toggled after each step, so the 20 seconds fall in the pause: 3 + 1 of the 10
    // seconds are used and 6 remain, whatever the 120 asked for.
    for (const auto span : {3s, 20s, 1s}) {
        loop.Step(span);
        ticker.Toggle();
    }
    EXPECT_NEAR(runner.TotalRemainingDuration().Value(), 6, 0.05);
}

} // namespace
} // namespace Zorbel
