/*
 * Builds an engine on a stepped clock for each test and drives it with Step, so game time moves
 * only as far as a test asks. Witness nodes, callbacks and routines write what happens as words
 * into one journal string. Take returns the words since the last call and empties the string, so
 * the expected text fixes the order as well as the content.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"

#include <gmock/gmock.h>

namespace engine {

using namespace std::chrono_literals;
using Journal = std::string;

/// Notes each step of its life, and the name of the nearest node that binds one.
class Witness : public Node {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, binds)

    void Install(di::Container& container) override {
        if (binds())
            container.BindValue(objectName());
    }
    void Created() override { Note("created(" + *name_ + ")"); }
    void Start() override { Note("started"); }
    // Note dereferences the journal, so a node that goes without having had one injected must skip
    // it.
    void OnDestroy() override { journal_ ? Note("destroyed(" + *name_ + ")") : void(); }
    void Note(const QString& step) { *journal_ += (objectName() + ':' + step + ' ').toStdString(); }

    Injected<Journal> journal_{this};
    Injected<QString> name_{this};
};

ZORBEL_QML_TYPE(Witness);

namespace {

struct Nodes : testing::Test {
    Node& Make(const char* blueprint) {
        auto& container = engine.Container();
        return container.Resolve<Blueprints>().Instantiate(blueprint, container.Resolve<Stage>().SceneLayer(),
                                                           container);
    }
    Node& MakeFamily() {
        // Bound before the blueprint is made, as the Witness nodes ask the container for a
        // Journal.
        engine.Container().BindInstance(journal);
        return Make("platform/engine/tests/Family.qml");
    }
    Journal Take() { return std::exchange(journal, {}); }

    // Declared before the engine and so destroyed after it: nodes that end with the engine can
    // still write here.
    Journal journal;
    Clock clock{QDateTime::fromSecsSinceEpoch(0)};
    Engine engine{clock, MakeOffscreenSurface({108, 234}), 1};
    FrameLoop& loop = engine.Loop();
};

TEST_F(Nodes, GoThroughTheirStepsTogetherAndEndWithTheFrame) {
    const QPointer<Node> root = &MakeFamily();
    EXPECT_EQ(Take(), "a:created(a) b:created(b) c:created(b) ");
    loop.Step();
    EXPECT_EQ(Take(), "a:started b:started c:started ");

    root->setProperty("late", 1);
    EXPECT_EQ(Take(), "d:created(d) e:created(d) ");
    root->setProperty("late", 0);
    loop.Step();
    Take();

    root->EachFrame([&](float) { root->Destroy(); });
    // Destroy is called in the updates, yet this late update still runs in the same frame: the
    // node goes only after it.
    root->EachLateFrame([&](float) { journal += "late "; });
    loop.Step();
    EXPECT_EQ(Take(), "late a:destroyed(a) b:destroyed(b) c:destroyed(b) ");
    EXPECT_FALSE(root);
}

TEST_F(Nodes, ShownElsewhereGoBeforeTheContainerTheyWereMadeIn) {
    Node& root = MakeFamily();
    const QPointer<Node> tenant =
        &root.Instantiate("platform/engine/tests/Door.qml", &engine.Container().Resolve<Stage>().Overlay());
    root.Destroy();
    loop.Step();
    EXPECT_FALSE(tenant);
}

TEST_F(Nodes, OfABlueprintThatFailsLeaveNothingBehind) {
    // Make and not MakeFamily: no Journal is bound, so the witnesses cannot be injected and the
    // blueprint fails.
    EXPECT_THROW(Make("platform/engine/tests/Family.qml"), di::ResolutionError);
    EXPECT_THROW(Make("no/such.qml"), std::runtime_error);
    EXPECT_TRUE(engine.Container().Resolve<Stage>().SceneLayer().childItems().isEmpty());
}

TEST_F(Nodes, AnimationsAndTimersRunOnGameTime) {
    Node& door = Make("platform/engine/tests/Door.qml");
    auto& animator = *door.Find<Animator>();
    rx::Merge(animator.Events(), animator.StateEnded()).Subscribe(door.Life(), [&](const QString& name) {
        journal += name.toStdString() + ' ';
    });
    loop.Step(600ms);
    EXPECT_NEAR(door.x(), 60, 6);
    loop.Step(4s);
    EXPECT_EQ(door.position(), QPointF(100, 0));
    animator.setTrigger("Close");
    loop.Step(600ms);
    EXPECT_EQ(door.y(), 1);
    EXPECT_EQ(Take(), "Creak Opening Closing ");
}

Routine Inner(Journal& journal) {
    // Step(450ms) runs 27 frames of 16.667 ms, 450.009 ms in all, which falls short of this half
    // second.
    co_await Wait{0.5f};
    journal += "inner ";
    throw std::runtime_error("thrown ");
}

Routine Outer(Journal& journal, rx::Subscription& self) {
    journal += "begun ";
    try {
        co_await Inner(journal);
    } catch (const std::exception& error) {
        journal += error.what();
    }
    // Disposing does not cut the body short here: it runs on to its next co_await and is not
    // resumed from there.
    self.Dispose();
    journal += "stopped ";
    co_await NextFrame{};
    journal += "too late ";
}

TEST_F(Nodes, ARoutineAwaitsAnotherAndMayStopItself) {
    rx::Subscription running;
    running = engine::Run(loop, Outer(journal, running));
    loop.Step(450ms);
    EXPECT_EQ(Take(), "begun ");
    loop.Step(1s);
    EXPECT_EQ(Take(), "inner thrown stopped ");
}

TEST_F(Nodes, TheFrameGoesOnAfterAnErrorAndDefersWhatItSchedules) {
    const rx::ErrorSink sink([&](const rx::Error& error) { journal += rx::Describe(error); });
    rx::Lifetime life;
    // One frame moves time to 16.667 ms, so both timers are due, and the 5 ms one goes first
    // though added second. The inner timer is due at that same 16.667 ms, but its ticket is newer
    // than the last one RunDue noted at its start, so it waits for the next frame.
    life.Add(loop.After(10ms, [&] { life.Add(loop.After({}, [&] { journal += "next frame"; })); }));
    life.Add(loop.After(5ms, [] { throw std::runtime_error("error "); }));
    life.Add(loop.AtEndOfFrame([&] { journal += "end "; }));
    loop.Step();
    EXPECT_EQ(Take(), "error end ");
    loop.Step();
    EXPECT_EQ(Take(), "next frame");
}

TEST_F(Nodes, ATimerThatHasRunEndsItsHandleSoThatALifetimeLetsItGo) {
    rx::Subscription once = loop.After(10ms, [&] { journal += "rang "; });
    const rx::Subscription later = loop.After(1s, [&] { journal += "too soon "; });
    rx::Subscription frameEnd = loop.AtEndOfFrame([&] { journal += "end "; });
    loop.Step(20ms);
    EXPECT_EQ(Take(), "rang end ");
    EXPECT_FALSE(once.IsActive());
    EXPECT_FALSE(frameEnd.IsActive());
    EXPECT_TRUE(later.IsActive());
    // Disposing of a handle that has already ended leaves the other timer waiting.
    once.Dispose();
    loop.Step(2s);
    EXPECT_EQ(Take(), "too soon ");
}

} // namespace
} // namespace engine

#include "NodeTests.moc"
