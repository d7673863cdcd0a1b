/*
 * Feeds faces by hand to a validator whose circle and camera picture are plain items in a common
 * scene, and reads the verdict after each.
 */
#include "brushing/faceunlock/FaceUnlockValidator.h"
#include "platform/rx/Subject.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace Zorbel::Brushing {
namespace {

struct Face final : Vantrel::IFaceDetector {
    rx::Observable<Vantrel::FaceDetectorResult> DetectionResult() override { return results; }
    rx::Subject<Vantrel::FaceDetectorResult> results;
};

TEST(FaceUnlock, BothEyesMustBeInTheCircleAsItLiesOnTheCameraPicture) {
    // The scene comes first so that it is destroyed last; a parent that went before its children
    // would delete them, though they live on the stack.
    QQuickItem scene, camera(&scene), circle(&scene);
    camera.setPosition({100, 200});
    camera.setSize({800, 1600});
    circle.setPosition({300, 600});
    circle.setSize({400, 400});
    Face face;
    const FaceUnlockValidator validator(FaceUnlockBoundsComputer(circle, camera), face);
    const auto accepts = [&](Vantrel::ROI leftEye, Vantrel::ROI rightEye) {
        face.results.OnNext({leftEye, rightEye});
        return validator.FacePositionIsValid().Value();
    };

    EXPECT_FALSE(validator.FacePositionIsValid().Value());
    // The left eye lies exactly on the lower left corner, which still counts.
    EXPECT_TRUE(accepts({0.25f, 0.5f}, {0.6f, 0.74f}));
    EXPECT_FALSE(accepts({0.4f, 0.6f}, {0.75f, 0.6f}));
    EXPECT_FALSE(accepts({0.4f, 0.75f}, {0.6f, 0.6f}));
    EXPECT_FALSE(accepts({0.4f, 0.4f}, {0.6f, 0.4f}));
    EXPECT_FALSE(accepts({}, {0.6f, 0.6f}));
    // The circle now spans 0.31 to 0.56 in height, so the eyes refused just before are inside.
    circle.setY(900);
    EXPECT_TRUE(accepts({0.4f, 0.4f}, {0.6f, 0.4f}));
}

} // namespace
} // namespace Zorbel::Brushing
