/*
 * Runs the mask viewer's QML with the fixture itself acting as both mask selector and face
 * detector, so a test can push selections and faces by hand. One test checks where a mask lands on
 * a tilted face, the other that a slow load cannot replace a later choice.
 */
#include "core/assets/tests/ContentFixture.h"
#include "core/items/ItemSelectors.h"
#include "foundation/camera/Detectors.h"

namespace Zorbel {
namespace {

using namespace std::chrono_literals;

class MaskViewerTest : public ContentFixture, public IMaskSelector, public Vantrel::IFaceDetector {
protected:
    MaskViewerTest() {
        // Both are bound before the viewer is shown, so that it finds the fixture when it looks
        // for them.
        app.BindInstance<IMaskSelector>(*this);
        app.BindInstance<IFaceDetector>(*this);
        viewer = &Show("core/mask/MaskViewer.qml");
        // Round sizes make the fractions easy to follow: an eye at (0.3, 0.7) lies at pixel (300,
        // 600).
        viewer->setSize({1000, 2000});
    }

    const rx::ReadOnlyReactiveProperty<const IMaskDescriptor*>& SelectedMask() const override { return selected; }
    rx::Observable<Vantrel::FaceDetectorResult> DetectionResult() override { return faces; }

    const IMaskDescriptor* MaskOf(const QString& world) {
        return &assets.system->BuiltIn(WorldInFolder(world)).maskDescriptors.at(0);
    }
    QStringList Worn() {
        // Gives loads and removals time to take effect before the masks are counted.
        frames.Step(200ms);
        QStringList identifiers;
        for (const QObject* mask : viewer->findChildren<QObject*>("mask"))
            identifiers.append(mask->property("look").toMap()["identifier"].toString());
        return identifiers;
    }

    rx::ReactiveProperty<const IMaskDescriptor*> selected;
    rx::Subject<Vantrel::FaceDetectorResult> faces;
    engine::Node* viewer;
};

TEST_F(MaskViewerTest, TheEyesOfThePictureLandOnTheEyesOfATiltedFace) {
    selected.Set(MaskOf("bathroom"));
    ASSERT_EQ(Worn().size(), 1);
    // 200 pixels apart, the right eye 120 lower on the screen.
    faces.OnNext({.leftEye = {0.3f, 0.7f},
                  .rightEye = {0.46f, 0.64f},
                  .interpupillaryDistance = 0.2f,
                  .rotation = {.z = std::atan2(120.f, 160.f)}});

    const QQuickItem& picture = *viewer->findChild<QQuickItem*>("mask")->childItems().first();
    const auto onScreen = [&](QPointF drawn) {
        // The points are given on a drawing 800 units wide, so they are first scaled to the item's
        // own width.
        return picture.mapToItem(viewer, drawn * picture.width() / 800).toPoint();
    };
    // Eyes drawn level and 150 units apart must land 200 pixels apart on a slope, which tests
    // position, turn and scale together.
    EXPECT_EQ(onScreen({325, 480}), QPoint(300, 600));
    EXPECT_EQ(onScreen({475, 480}), QPoint(460, 720));
}

TEST_F(MaskViewerTest, OnlyTheLatestChoiceIsWornWhicheverLoadsLast) {
    // With this mask loaded beforehand, the jungle one chosen first may well finish last, and must
    // still not be worn.
    assets.Load(MaskOf("bathroom")->MaskBlueprint());
    selected.Set(MaskOf("jungle"));
    selected.Set(MaskOf("bathroom"));
    EXPECT_EQ(Worn(), QStringList{MaskOf("bathroom")->Identifier()});

    selected.Set(MaskOf("jungle"));
    selected.Set(MaskOf("nomask"));
    EXPECT_TRUE(Worn().isEmpty());
}

} // namespace
} // namespace Zorbel
