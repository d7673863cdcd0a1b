/*
 * Checks the jaw by what it draws and by the state it reports, as time is stepped by hand. The
 * JawTest cases open a scene, change the child, the sequence or the pose, step the frames and then
 * compare pictures or values. The JawRig case needs no scene: it builds both arches and checks
 * with plain geometry that the camera keeps every vertex in the picture.
 */
#include "brushing/jaw/model/ArchMesh.h"
#include "brushing/jaw/model/JawRig.h"
#include "brushing/jaw/tests/JawStage.h"

namespace Zorbel::Brushing {
namespace {

using namespace std::chrono_literals;
using Vantrel::MouthZone16;

class JawTest : public JawStage {
protected:
    QImage Picture() { return app.Resolve<engine::Stage>().Capture(jaw); }

    /// How many pixels have the highlight's blue, and their middle in fractions of the jaw.
    std::pair<int, QPointF> Highlight() {
        const QImage picture = Picture();
        int count = 0;
        QPointF sum;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Little red and much blue: the bounds leave room for shading but pass over white,
                // whose red is high as well.
                if (const QRgb pixel = picture.pixel(x, y); qRed(pixel) < 60 && qBlue(pixel) > 200) {
                    ++count;
                    sum += QPointF(x, y);
                }
            }
        }
        // Both coordinates are divided by the width, just as the test does with the zone's own
        // position. With no such pixel the middle is (0, 0) and nothing is divided by zero.
        return {count, sum / std::max(1, count) / picture.width()};
    }
};

TEST_F(JawTest, EachZoneIsInPlainViewWhileItIsPrescribedAndOnTheChildsOwnSide) {
    OpenAndLoad();
    runner->Start();
    // Half of a zone's three seconds: each look then falls in the middle of a zone, at 1.5, 4.5
    // and so on up to 46.5 seconds, clear of the changes between zones.
    frames.Step(1500ms);
    for (int step = 0; step < 16; ++step, frames.Step(3s)) {
        const QString name = data::EnumName(zone);
        SCOPED_TRACE(name.toStdString());
        const auto [pixels, middle] = Highlight();
        EXPECT_GT(pixels, 500);
        const QPointF point = jaw->ConvertMouthZoneToUIPosition(zone, *jaw) / jaw->width();
        EXPECT_LT(QLineF(middle, point).length(), 0.08);
        // Only zones with "Mol" in their name are held to a side; the others may lie close to the
        // middle of the picture.
        if (name.contains("Mol")) {
            EXPECT_EQ(middle.x() < 0.5, name.contains("Le"));
        }
    }
}

TEST_F(JawTest, IsDrawnAlikeOnceTheRendererHasLetGoOfWhatItKept) {
    OpenAndLoad();
    frames.Step(1s);
    const QImage before = Picture();
    // No frame is stepped between the two pictures, so nothing has moved and they must match pixel
    // for pixel.
    app.Resolve<engine::Stage>().ReleaseResources();
    const QImage after = Picture();
    // Two null images would be equal too, so this keeps the comparison from passing on nothing.
    EXPECT_FALSE(before.isNull());
    EXPECT_EQ(after, before);
}

TEST_F(JawTest, AZoneShowsWhatItEarnedOnceThePrescriptionMovesOn) {
    OpenAndLoad();
    const MouthZone16 first = zone;
    EXPECT_EQ(jaw->Pose(), JawAnimationParameters()) << "it waits for the start";
    runner->Start();
    // Set while the zone is still prescribed: the jaw goes on showing the prescription and must
    // bring out the new value only afterwards.
    child.cleanliness.Set(first, Cleanliness::Medium);
    frames.Step(1s);
    EXPECT_EQ(jaw->CleanlinessOf(first), Cleanliness::Prescribed);

    // Four seconds in, the second zone is prescribed, from 3 to 6 seconds, and the first has been
    // let go.
    frames.Step(3s);
    for (const MouthZone16 each : data::EnumValues<MouthZone16>()) {
        const auto others = each == zone ? Cleanliness::Prescribed : Cleanliness::Dirty;
        EXPECT_EQ(jaw->CleanlinessOf(each), each == first ? Cleanliness::Medium : others);
    }
}

TEST_F(JawTest, ANewMoveTakesOverFromThePoseShown) {
    OpenAndLoad();
    jaw->StartMove({1, 1});
    frames.Step(300ms);
    const float turned = jaw->orientation();
    jaw->StartMove({-0.5f, 0});
    // The second move interrupts the first halfway. A jump to either end of a move would miss the
    // orientation just read by more than the tolerance.
    EXPECT_NEAR(jaw->orientation(), turned, 0.15);
    frames.Step(400ms);
    EXPECT_LT(jaw->orientation(), 0);
    frames.Step(300ms);
    EXPECT_EQ(jaw->Pose(), (JawAnimationParameters{-0.5f, 0}));
    // The sum is held within bounds: -0.5 - 2 stops at -1, while 0 + 0.25 is kept as it is.
    EXPECT_EQ(jaw->Pose() + QPointF(-2, 0.25), (JawAnimationParameters{-1, 0.25f}));
}

TEST_F(JawTest, WearsTheSelectedSkinAndTheDefaultOneForASkinThatFailsToLoad) {
    OpenAndLoad();
    // Hides whatever sits on the prescribed zone, so that the pictures differ by the skin alone.
    jaw->Perch(zone).setVisible(false);
    const QImage plain = Picture();

    child.jaw.Set(assets.Load(engine::AssetReference<JawDescriptor>("gear/jaws/dino.json")));
    frames.Step(200ms);
    EXPECT_NE(Picture(), plain);

    JawDescriptor broken;
    broken.jawBlueprint = engine::BlueprintReference("gear/jaws/missing.json");
    child.jaw.Set(&broken);
    frames.Step(200ms);
    // Equal to the first picture, not merely unlike the dinosaur's: the failed skin must not leave
    // the previous one on.
    EXPECT_EQ(Picture(), plain);
}

// Quick 3D takes in every geometry of the window whenever one of its 3D views is drawn, a hidden jaw's too, and counts
// its points by its stride: a jaw that was not yet dressed made that a division by zero.
TEST_F(JawTest, AJawWhoseSkinHasYetToComeIsDrawnAsNothingBesideAnother3DView) {
    // Shown without Open, so the fixture's own `jaw` and `runner` stay null here.
    engine::Node& shown = Show("brushing/jaw/tests/UndressedJaw.qml", Bindings());
    auto* undressed = shown.Find<JawPresenter>();
    ASSERT_TRUE(undressed);
    // Were the skin there already, the capture below would no longer test the undressed state.
    ASSERT_FALSE(undressed->dressed()) << "its skin comes in a later frame";
    // Captures the whole window and not one item, so that the other 3D view is drawn as well.
    EXPECT_FALSE(app.Resolve<engine::Stage>().Capture().isNull());
    frames.Step(500ms);
    EXPECT_TRUE(undressed->dressed());
    EXPECT_FALSE(app.Resolve<engine::Stage>().Capture(undressed).isNull());
}

TEST(JawRig, NoPoseCutsThePicture) {
    const JawSkin skin = JawSkin::From({{"headgear", "Crown"}, {"teeth", "Fangs"}});
    const std::map<Arch, Mesh> meshes{{Arch::Upper, BuildArch(Arch::Upper, skin)},
                                      {Arch::Lower, BuildArch(Arch::Lower, skin)}};
    auto poses = LoadJawAnimationMap().Values();
    // Adds both extremes and the middle to the poses that the animation map holds.
    poses.insert(poses.end(), {{-1, -1}, {1, 1}, {0, 0}});
    for (const JawAnimationParameters pose : poses) {
        std::vector<QVector3D> outline;
        for (const auto& [arch, mesh] : meshes) {
            // The camera is framed from the extremes alone, at most 80 for each arch, but every
            // vertex is checked below. That tests Extremes as much as Framing. Both arches go into
            // one outline, as they share the picture.
            for (const QVector3D& extreme : mesh.Extremes())
                outline.push_back(RotationOf(arch, pose) * extreme);
        }
        const JawCamera camera = JawCamera::Framing(outline);
        for (const auto& [arch, mesh] : meshes) {
            const QQuaternion rotation = RotationOf(arch, pose);
            // The margin of 1.09 leaves about 4% free on each side of the framed points. A vertex
            // that no extreme stands for may use up some of this, but has to stay 1% away from the
            // edge.
            for (const Mesh::Vertex& vertex : mesh.Vertices())
                ASSERT_TRUE(QRectF(0.01, 0.01, 0.98, 0.98).contains(camera.Project(rotation * vertex.position)));
        }
    }
}

} // namespace
} // namespace Zorbel::Brushing
