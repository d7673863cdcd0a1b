/*
 * Tests the validity of results, the smoothing detectors, the end of detector streams, and the
 * fake brush and face. A test sets the pointer, hint, controls or clock, then pushes one frame
 * through the fake camera and looks at what the stream delivers. Time moves only when a test
 * advances it, so the limits can be checked to the millisecond.
 */
#include "foundation/camera/FakeCamera.h"
#include "foundation/camera/SmoothingDetectors.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/FrameLoop.h"

#include <gtest/gtest.h>
#include <numbers>

namespace Vantrel {
namespace {

using namespace std::chrono_literals;
using enum DetectionMouthZone16;

class Detectors : public testing::Test {
protected:
    // Subscribes for a single frame only. `value()` throws if the stream delivered nothing, which
    // fails the test.
    template <class Result>
    Result NextFrame(const rx::Observable<Result>& results) {
        std::optional<Result> seen;
        const auto subscription = results.Subscribe([&](const Result& result) { seen = result; });
        camera.UpdateCameraPreview(nullptr);
        return seen.value();
    }

    engine::Clock clock{QDate(2026, 3, 1).startOfDay()};
    engine::FrameLoop loop{clock};
    FakeCameraController camera;
    FakeBrushDetectorControls controls;
    FakeBrushDetector brush{camera, controls, loop};
    InMemoryPrefs preferences;
    QPointF pointer;
    MockNormalizedFaceDetector face{[this] { return pointer; }, camera, preferences};
};

TEST(DetectionResults, AreValidOnlyWithAStrictlyPositivePosition) {
    // NaN compares false with everything, so it must count as unseen too. For a face the left eye
    // decides: a visible right eye does not make up for it.
    for (const ROI unseen : {ROI{0, 0.5}, ROI{0.5, 0}, ROI{NAN, 0.5}}) {
        EXPECT_FALSE(BrushDetectionResult{.brushheadROI = unseen}.IsValid());
        EXPECT_FALSE((FaceDetectorResult{.leftEye = unseen, .rightEye = {0.5, 0.5}}.IsValid()));
    }
    EXPECT_TRUE((FaceDetectorResult{.leftEye = {0.001, 0.001}}.IsValid()));
}

TEST_F(Detectors, SmoothingBridgesLessThanASecondFromTheLastValidResult) {
    SmoothingBrushDetector smooth(brush, clock);
    // Nothing valid is remembered yet, so the invalid result passes through.
    EXPECT_FALSE(NextFrame(smooth.DetectionResult()).IsValid());

    // The second round shows that a newer valid result replaces the remembered one and restarts
    // the hold.
    for (const auto zone : {UpIncExt, LoIncInt}) {
        smooth.UpdateGameHint(zone);
        const auto valid = NextFrame(smooth.DetectionResult());
        smooth.UpdateGameHint(None);
        clock.Advance(999ms);
        EXPECT_EQ(valid.zone, zone);
        EXPECT_EQ(NextFrame(smooth.DetectionResult()), valid);
    }
    // That makes 1000 ms since the last valid result, and the limit is exclusive. The repeat at
    // 999 ms did not extend the hold.
    clock.Advance(1ms);
    EXPECT_FALSE(NextFrame(smooth.DetectionResult()).IsValid());
}

TEST_F(Detectors, SettingTheDateBackDoesNotKeepALostFace) {
    SmoothingFaceDetector smooth(face, clock);
    pointer = {0.5, 0.5};
    NextFrame(smooth.DetectionResult());
    pointer = {-1, -1};
    // Measured by date, the elapsed time would now be minus one day, and the lost face would be
    // held until the clock caught up. Monotonic time has not moved, so the hold still ends after
    // one second.
    clock.SetNow(clock.Now().addDays(-1));
    EXPECT_TRUE(NextFrame(smooth.DetectionResult()).IsValid());
    clock.Advance(1s);
    EXPECT_FALSE(NextFrame(smooth.DetectionResult()).IsValid());
}

TEST_F(Detectors, OnceGoneAFaceStreamCompletesAndABrushStreamFallsSilent) {
    std::string heard;
    // Declared outside the block, so the subscriptions outlive both detectors and can hear the
    // frame sent after their end.
    rx::Lifetime life;
    {
        MockNormalizedFaceDetector goneFace([] { return QPointF(); }, camera, preferences);
        FakeBrushDetector goneBrush(camera, controls, loop);
        goneFace.DetectionResult().Subscribe(
            life, [&] { heard += "face "; }, {}, [&] { heard += "face-done "; });
        goneBrush.DetectionResult().Subscribe(
            life, [&] { heard += "brush "; }, {}, [&] { heard += "brush-done "; });
        camera.UpdateCameraPreview(nullptr);
    }
    camera.UpdateCameraPreview(nullptr);
    EXPECT_EQ(heard, "face brush face-done ");
}

TEST_F(Detectors, TheFakeBrushCirclesInItsManualZoneWhateverTheHint) {
    controls = {.detectionMode = FakeBrushDetectorControls::Mode::Manual, .detectedZone = LoIncExt};
    brush.UpdateGameHint(UpIncInt);
    loop.Step(rx::Seconds(std::numbers::pi / 2));

    const auto result = NextFrame(brush.DetectionResult());
    EXPECT_EQ(result.zone, LoIncExt);
    EXPECT_NEAR(result.brushheadROI.x, 0.5, 0.01);
    EXPECT_NEAR(result.brushheadROI.y, 0.7, 0.01);
    // The hint is still recorded in the controls, although the manual zone wins.
    EXPECT_EQ(controls.hint, UpIncInt);
}

TEST_F(Detectors, TheMockFaceClampsSizeAndTiltAndCanBeFrozen) {
    // Far outside the item on purpose: the eye follows the pointer as it is, while eye distance
    // and tilt stop at their limits.
    pointer = {2, 3};
    auto result = NextFrame(face.DetectionResult());
    EXPECT_EQ(result.rightEye.Position(), pointer);
    EXPECT_FLOAT_EQ(result.interpupillaryDistance, 0.1);
    EXPECT_FLOAT_EQ(result.rotation.z, -std::numbers::pi);

    // The pointer stays where it was, so the new distance and the level head come from the freeze
    // setting alone.
    preferences.SetInt(MockNormalizedFaceDetector::kFreezeKey, 1);
    result = NextFrame(face.DetectionResult());
    EXPECT_FLOAT_EQ(result.interpupillaryDistance, 0.075);
    EXPECT_EQ(result.rotation.z, 0);
}

} // namespace
} // namespace Vantrel
