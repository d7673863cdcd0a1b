/*
 * Makes up detection results from controls, the clock or the pointer, ignoring the frame's
 * timestamp.
 */
#include "foundation/camera/FakeCamera.h"

#include "foundation/preferences/KeyValueStorage.h"

#include <numbers>

namespace Vantrel {

BrushDetectionResult FakeBrushDetector::FetchDetectionResultForTimestamp(std::int64_t) {
    BrushDetectionResult result{.zone = controls_.DetectedZone()};
    // With no zone the region stays at 0, which `IsValid` reads as nothing seen. Otherwise x and y
    // stay between 0.3 and 0.7.
    if (result.zone != DetectionMouthZone16::None) {
        const float time = std::chrono::duration<float>(time_.Now()).count();
        result.brushheadROI = {0.5f + 0.2f * std::cos(time), 0.5f + 0.2f * std::sin(time), 1};
    }
    return result;
}

FaceDetectorResult MockNormalizedFaceDetector::FetchResultForTimestamp(std::int64_t) {
    const QPointF place = preferences_.GetInt(kFreezeKey, 0) != 0 ? QPointF(0.5, 0.5) : pointer_();
    const ROI eye{float(place.x()), float(place.y())};
    // Height sets the eye distance, 0.05 to 0.1; x sets the tilt, from pi at the left through 0 at
    // 0.5 to -pi.
    return {.leftEye = eye,
            .rightEye = eye,
            .interpupillaryDistance = 0.05f + 0.05f * std::clamp(eye.y, 0.f, 1.f),
            .rotation = {.z = std::numbers::pi_v<float> * (1 - 2 * std::clamp(eye.x, 0.f, 1.f))}};
}

} // namespace Vantrel
