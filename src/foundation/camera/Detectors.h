#pragma once

#include "foundation/camera/DetectionResults.h"
#include "platform/rx/Observable.h"

namespace Vantrel {

/// Finds the child's eyes: one result for each camera frame.
class IFaceDetector {
public:
    virtual ~IFaceDetector() = default;
    virtual rx::Observable<FaceDetectorResult> DetectionResult() = 0;
};

/// Finds the brush head and the zone it brushes: one result for each camera frame.
class IBrushDetector {
public:
    virtual ~IBrushDetector() = default;
    virtual rx::Observable<BrushDetectionResult> DetectionResult() = 0;
    /// Tells the detector which zone the game expects now.
    virtual void UpdateGameHint(DetectionMouthZone16 newHint) = 0;
    virtual BrushDetectorStats Stats() = 0;
};

enum class BrushDetectorHintPolicy { RequireHint, RunWithoutHint };

} // namespace Vantrel
