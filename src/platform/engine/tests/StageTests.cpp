#include "platform/engine/Engine.h"
#include "platform/engine/stage/WarmUp.h"

#include <QQuickWindow>
#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr char kScene[] = "platform/engine/tests/Scene.qml";
constexpr char kGrowing[] = "platform/engine/tests/GrowingScene.qml";
constexpr char kRehearsing[] = "platform/engine/tests/RehearsingScene.qml";

struct Drawing : testing::Test {
    Drawing() {
        QObject::connect(&stage.Window(), &QQuickWindow::sceneGraphInitialized, [this] { ++starts; });
    }

    /// Loads a scene in the next frame and draws it.
    Node& Load(const char* scene, Scenes::Mode mode = Scenes::Mode::Single) {
        scenes.Load(scene, mode);
        loop.Step();
        stage.Capture();
        return *scenes.RootOf(scene);
    }

    Clock clock{QDateTime::fromSecsSinceEpoch(0)};
    Engine engine{clock, MakeOffscreenSurface({108, 234}), 1};
    FrameLoop& loop = engine.Loop();
    Stage& stage = engine.Container().Resolve<Stage>();
    Scenes& scenes = engine.Container().Resolve<Scenes>();
    /// How often the renderer has started afresh, having let go of all it held.
    int starts = 0;

    /// Draws a frame every so often until `warmUp` is done, for a few seconds at most.
    void DrawUntilDone(const WarmUp& warmUp) {
        for (int frame = 0; frame < 20 && !warmUp.done(); ++frame, loop.Step(200ms))
            stage.Capture();
    }
};

TEST_F(Drawing, TheRendererKeepsWhatItCompiledAcrossSceneChangesAndLetsGoOnlyOnceAGrowingSceneIsReplaced) {
    Load(kScene);
    const int started = starts;
    Load(kRehearsing);
    Load(kScene);
    EXPECT_EQ(starts, started) << "no scene that went grew the renderer";

    Load(kGrowing);
    EXPECT_EQ(starts, started);
    const QImage before = stage.Capture();
    Load(kScene);
    EXPECT_EQ(starts, started + 1);
    Load(kGrowing);
    EXPECT_NE(stage.Capture(), QImage());
    EXPECT_EQ(stage.Capture(), before) << "drawn alike once it has let go";
}

TEST_F(Drawing, AWarmUpDrawsItsContentUnseenOnceItsSceneIsStillAndHidesItWhenAChangeBegins) {
    Load(kScene);
    const QImage plain = stage.Capture();
    auto* warmUp = Load(kRehearsing).property("warmUp").value<WarmUp*>();
    auto* content = warmUp->findChild<QQuickItem*>("rehearsed");
    loop.Step(900ms);
    EXPECT_FALSE(warmUp->drawing());
    EXPECT_FALSE(content->isVisible());

    loop.Step(200ms);
    ASSERT_TRUE(warmUp->drawing());
    EXPECT_TRUE(content->isVisible());
    EXPECT_EQ(stage.Capture(), plain) << "the cover hides it";

    scenes.Load(kGrowing, Scenes::Mode::Additive);
    loop.Step();
    EXPECT_FALSE(warmUp->drawing()) << "a change has begun";
    loop.Step(2s);
    EXPECT_FALSE(warmUp->drawing()) << "another scene is up";
    scenes.Unload(kGrowing);
    loop.Step(1100ms);
    EXPECT_TRUE(warmUp->drawing()) << "still again";
    const QPointer<QQuickItem> drawn = content;
    DrawUntilDone(*warmUp);
    EXPECT_TRUE(warmUp->done());
    EXPECT_FALSE(warmUp->drawing());
    loop.Step();
    EXPECT_FALSE(drawn) << "let go of";
}

TEST_F(Drawing, AWarmUpThatTheRendererHasDrawnIsDoneAtOnceUntilTheRendererLetsGo) {
    auto* first = Load(kRehearsing).property("warmUp").value<WarmUp*>();
    DrawUntilDone(*first);
    ASSERT_TRUE(first->done());

    auto* again = Load(kRehearsing).property("warmUp").value<WarmUp*>();
    loop.Step();
    EXPECT_TRUE(again->done());

    Load(kGrowing);
    auto* afresh = Load(kRehearsing).property("warmUp").value<WarmUp*>();
    loop.Step();
    EXPECT_FALSE(afresh->done());
    loop.Step(1100ms);
    EXPECT_TRUE(afresh->drawing());
}

} // namespace
} // namespace engine
