/*
 * Loads scenes and runs warm-ups frame by frame, checking what the stage draws and when the
 * renderer starts afresh. A frame takes two calls here: Step moves game time and runs the loop,
 * while Capture draws. The tests keep them apart on purpose, since a warm-up moves on with drawn
 * frames and not with time alone. The fixture counts renderer starts through a Qt signal, and
 * comparing counts around a scene change tells whether compiled work was kept.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/stage/WarmUp.h"

#include <QPointer>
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

    /// Loads a scene and draws each frame until it is made.
    Node& Load(const char* scene, Scenes::Mode mode = Scenes::Mode::Single) {
        scenes.Load(scene, mode);
        // The body runs before the first check, so at least one frame is stepped and drawn. A
        // covered scene is made in the last of these steps, so its root is still at opacity 0 on
        // return.
        do {
            loop.Step();
            stage.Capture();
        } while (scenes.IsLoading());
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
        // At most 40 draws, each followed by 200 ms or 12 frames, so about 8 s of game time.
        // Running out is not reported; a caller that cares checks done() itself.
        for (int frame = 0; frame < 40 && !warmUp.done(); ++frame, loop.Step(200ms))
            stage.Capture();
    }
};

/// How many of the items named `name` under `scene` show.
int Shown(const QQuickItem& scene, const QString& name) {
    const auto items = scene.findChildren<QQuickItem*>(name);
    // isVisible is false under a hidden parent as well, but an item that is merely covered or
    // transparent still counts.
    return static_cast<int>(std::ranges::count_if(items, [](const QQuickItem* item) { return item->isVisible(); }));
}

TEST_F(Drawing, TheRendererKeepsWhatItCompiledAcrossSceneChangesAndLetsGoOnlyBehindACoverOnceAGrowingSceneHasGone) {
    Load(kScene);
    const int started = starts;
    Load(kRehearsing);
    scenes.CoverNextLoad();
    Load(kScene);
    EXPECT_EQ(starts, started) << "no scene that went grew the renderer";

    Load(kGrowing);
    const QImage before = stage.Capture();
    Load(kScene);
    Load(kRehearsing);
    EXPECT_EQ(starts, started) << "a change that the child sees keeps what the grown renderer compiled";
    scenes.CoverNextLoad();
    Load(kScene);
    EXPECT_EQ(starts, started + 1) << "the next change behind a cover lets go";

    // Unloaded behind a cover, the scene goes at the end of its frame; the next load lets go once, however it loads.
    for (const Scenes::Mode mode : {Scenes::Mode::Additive, Scenes::Mode::Single}) {
        const QPointer<Node> growing = &Load(kGrowing);
        scenes.Unload(kGrowing);
        loop.Step();
        ASSERT_FALSE(growing) << "gone";
        // kGrowing was loaded in Single mode, so once it is unloaded no scene is left, and this is
        // the picture of a bare stage.
        const QImage empty = stage.Capture();
        scenes.CoverNextLoad();
        // Read anew on each pass, as the pass before has raised the count by one.
        const int letGo = starts;
        scenes.Load(kScene, mode);
        loop.Step();
        stage.Capture();
        EXPECT_EQ(starts, letGo + 1);
        EXPECT_FALSE(scenes.RootOf(kScene)) << "what covers the screen is compiled again in a frame without the scene";
        EXPECT_TRUE(scenes.IsLoading());
        loop.Step();
        EXPECT_TRUE(scenes.RootOf(kScene));
        EXPECT_FALSE(scenes.IsLoading());
        EXPECT_EQ(stage.Capture(), empty) << "the frame that makes a covered scene does not draw it";
        loop.Step();
        EXPECT_NE(stage.Capture(), empty) << "the next does";

        scenes.CoverNextLoad();
        Node& unseen = Load(kRehearsing, mode);
        EXPECT_EQ(starts, letGo + 1) << "it let go already";
        EXPECT_EQ(unseen.opacity(), 0) << "made unseen all the same";
        loop.Step();
        EXPECT_EQ(unseen.opacity(), 1);
    }
    Load(kGrowing);
    // Two null images compare equal, so this keeps a pair of failed captures from passing as a
    // match.
    EXPECT_NE(stage.Capture(), QImage());
    EXPECT_EQ(stage.Capture(), before) << "drawn alike once it has let go";
}

TEST_F(Drawing, AWarmUpDrawsItsContentUnseenOneWayAFrameOnceItsSceneIsStillAndHidesItWhenAChangeBegins) {
    Load(kScene);
    const QImage plain = stage.Capture();
    Node& scene = Load(kRehearsing);
    auto* warmUp = scene.property("warmUp").value<WarmUp*>();
    auto* uncovered = scene.property("uncovered").value<WarmUp*>();
    // 900 ms of stillness is too short and 200 ms more is enough, which brackets the delay without
    // fixing it exactly.
    loop.Step(900ms);
    EXPECT_FALSE(warmUp->drawing());
    EXPECT_FALSE(stage.IsWarmingUp());

    loop.Step(200ms);
    ASSERT_TRUE(warmUp->drawing());
    EXPECT_TRUE(uncovered->drawing());
    EXPECT_EQ(Shown(scene, "rehearsedBeside"), 1);
    EXPECT_TRUE(stage.IsWarmingUp());
    // No Capture is made during this second, so nothing is drawn and the warm-up does not move on.
    loop.Step(1s);
    EXPECT_EQ(Shown(scene, "rehearsed"), 0) << "nothing more is shown until the last is drawn";

    // Its own pictures come first, then each child, one a drawn frame, and none is hidden again.
    std::vector<int> shown{0};
    const auto drawUntilShown = [&](int children) {
        for (int frame = 0; frame < 20 && shown.back() < children; ++frame, loop.Step()) {
            EXPECT_EQ(stage.Capture(), plain) << "the cover hides it, and the uncovered one shows only a clear pixel";
            shown.push_back(Shown(scene, "rehearsed"));
        }
    };
    drawUntilShown(2);
    // With a new child at each draw the list would be 0, 1, 2; a fourth entry means that some draw
    // added no child.
    EXPECT_GT(shown.size(), 3) << "its own pictures came first";
    const int before = Shown(scene, "rehearsed");

    scenes.Load(kGrowing, Scenes::Mode::Additive);
    loop.Step();
    EXPECT_FALSE(warmUp->drawing()) << "a change has begun";
    loop.Step(2s);
    EXPECT_FALSE(warmUp->drawing()) << "another scene is up";
    scenes.Unload(kGrowing);
    loop.Step(1100ms);
    EXPECT_TRUE(warmUp->drawing()) << "still again";
    EXPECT_EQ(Shown(scene, "rehearsed"), before) << "where it was";
    drawUntilShown(3);
    EXPECT_EQ(shown.back(), 3);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    // Neighbours may differ by one at most: 1, 1, 2 passes, while 1, 3 fails.
    EXPECT_TRUE(std::ranges::adjacent_find(shown, [](int before, int after) { return after > before + 1; }) ==
                shown.end());
    // Held weakly, to show at the end that the item is deleted and not just hidden.
    const QPointer<QQuickItem> drawn = scene.findChild<QQuickItem*>("rehearsed");
    DrawUntilDone(*warmUp);
    EXPECT_TRUE(warmUp->done());
    EXPECT_FALSE(warmUp->drawing());
    DrawUntilDone(*uncovered);
    EXPECT_FALSE(stage.IsWarmingUp());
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
    // It takes both the growing scene before and this cover to make the renderer let go; without
    // either, the third warm-up would be done at once like the second.
    scenes.CoverNextLoad();
    auto* afresh = Load(kRehearsing).property("warmUp").value<WarmUp*>();
    loop.Step();
    EXPECT_FALSE(afresh->done());
    loop.Step(1100ms);
    EXPECT_TRUE(afresh->drawing());
}

} // namespace
} // namespace engine
