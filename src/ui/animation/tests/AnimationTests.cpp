/*
 * Plays the dispatchers and the flying item in real QML scenes and checks when and where things
 * happen. The fixture shows one scene, and its `Dispatch` triggers a named dispatcher and records
 * event times relative to the latest trigger. Times are compared with a tolerance, since events
 * fall on frames.
 */
#include "platform/engine/time/FrameLoop.h"
#include "support/TestPlayer.h"
#include "ui/animation/EventDispatchers.h"
#include "ui/animation/LinearAnimation.h"

namespace Zorbel {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using testing::SizeIs;

class Animations : public testing::Test {
protected:
    /// Seconds from the trigger.
    struct Timeline {
        std::vector<double> events, ends;
    };

    /// Triggers a dispatcher with each count in turn, 0.1 s apart, and notes what the last trigger is followed by.
    Timeline Dispatch(const QString& name, std::vector<int> counts) {
        auto* dispatcher = scene.findChild<SequenceDispatcher*>(name);
        Timeline timeline;
        rx::Duration start{};
        const auto now = [&] { return std::chrono::duration<double>(scene.Loop().Now() - start).count(); };
        // Declared after the locals that the lambdas refer to, so it is destroyed before them and
        // takes the connections with it.
        QObject listener;
        QObject::connect(dispatcher, &SequenceDispatcher::whenEventTriggered, &listener,
                         [&] { timeline.events.push_back(now()); });
        QObject::connect(dispatcher, &SequenceDispatcher::whenEventFinished, &listener,
                         [&] { timeline.ends.push_back(now()); });
        for (const int count : counts) {
            // Events are cleared for each trigger but ends are not: an interrupted sequence that
            // still reported its end would leave one too many.
            timeline.events.clear();
            start = scene.Loop().Now();
            dispatcher->TriggerSequence(count);
            player.Wait(0.1);
        }
        player.Wait(3);
        return timeline;
    }

    Testing::TestPlayer player;
    engine::Node& scene = player.Show("ui/animation/tests/Payout.qml");
};

TEST_F(Animations, EveryRewardLandsOnItsCounterOnceEvenWhenTooManyFly) {
    player.Tap("Giver");
    player.Wait(0.4);
    // Still low while rewards are in the air. The final total must be exact, so a reward lost or
    // counted twice would show.
    EXPECT_LT(player.TextOf("Total").toInt(), 20);
    player.Wait(2);
    EXPECT_EQ(player.TextOf("Total"), "60");
}

TEST_F(Animations, APacedSequencePausesAfterEachEventAndStartsOverWhenTriggeredAgain) {
    // The second trigger comes 0.1 s into the first sequence. Three events at 0, 0.5 and 1 and an
    // end at 1.5 show that nothing of the five is left and that the last event is followed by a
    // pause.
    const Timeline timeline = Dispatch("Paced", {5, 3});
    EXPECT_THAT(timeline.events, Pointwise(DoubleNear(0.06), {0.0, 0.5, 1.0}));
    EXPECT_THAT(timeline.ends, ElementsAre(DoubleNear(1.5, 0.06)));
    // With no events there is no pause either, so the end comes at the very time of the trigger.
    EXPECT_THAT(Dispatch("Paced", {0}).ends, ElementsAre(0));
}

TEST_F(Animations, ATimeBoxedSequenceTakesTheSameTimeForAnyCount) {
    // Counts of -1 and 0 fire nothing yet take the full time, while 1000 needs many events in a
    // single frame.
    for (const int count : {-1, 0, 1, 4, 1000}) {
        const Timeline timeline = Dispatch("Boxed", {count});
        EXPECT_THAT(timeline.events, SizeIs(std::max(count, 0)));
        EXPECT_THAT(timeline.events, testing::Each(testing::Gt(0.5)));
        EXPECT_THAT(timeline.ends, ElementsAre(DoubleNear(1.75, 0.1))) << count;
    }
}

TEST_F(Animations, AFlightOvershootsAndEndsOnItsTargetAlsoWhenHiddenOnTheWay) {
    auto& flyer = *scene.findChild<LinearAnimation*>("Highlight");
    auto& giver = player.WaitToSee("Giver");
    auto& total = player.WaitToSee("Total");
    std::vector<QPointF> ends;
    const auto listening = flyer.OnAnimationEnded().Subscribe([&](QPointF end) { ends.push_back(end); });

    flyer.PlayTo(&total, 0.5f);
    player.Wait(0.4);
    // 0.4 s is within the delay of 0.5 s, so the item has not moved.
    EXPECT_EQ(flyer.x(), 0);
    player.Wait(0.7);
    // 1.1 s after the call the curve has carried it past the target at 800, on which it must then
    // settle exactly.
    EXPECT_GT(flyer.x(), 800);
    player.Wait(0.5);
    EXPECT_EQ(flyer.x(), 800);
    EXPECT_EQ(flyer.scale(), 2);

    flyer.PlayTo(&giver);
    player.Wait(0.1);
    flyer.setVisible(false);
    player.Wait(2);
    // One end for each flight: hiding ends the second, and the 2 s waited afterwards must not add
    // a third.
    EXPECT_THAT(ends, ElementsAre(Testing::Sight::CentreOf(total), testing::_));
    EXPECT_EQ(flyer.position().toPoint(), QPoint(490, 1490));
}

} // namespace
} // namespace Zorbel
