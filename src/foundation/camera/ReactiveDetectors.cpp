/*
 * Turns each frame timestamp into a detection result, fetched anew for each subscriber. The
 * streams hold the running flag by shared pointer and read it before touching the detector, so
 * they may outlive it.
 */
#include "foundation/camera/ReactiveDetectors.h"

namespace Vantrel {

rx::Observable<FaceDetectorResult> ReactiveFaceDetector::DetectionResult() {
    return frames_.TakeWhile([running = running_](std::int64_t) { return *running; })
        .Select([this](std::int64_t timestamp) { return FetchResultForTimestamp(timestamp); });
}

rx::Observable<BrushDetectionResult> ReactiveBrushDetector::DetectionResult() {
    return frames_.Where([running = running_](std::int64_t) { return *running; })
        .Select([this](std::int64_t timestamp) { return FetchDetectionResultForTimestamp(timestamp); });
}

} // namespace Vantrel
