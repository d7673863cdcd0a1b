#pragma once

#include "foundation/camera/Detectors.h"

namespace engine {
class Clock;
}

namespace Vantrel {

/// Hides losses of the face shorter than a second by repeating the last valid result.
class SmoothingFaceDetector final : public IFaceDetector {
public:
    SmoothingFaceDetector(IFaceDetector& detector, const engine::Clock& clock);

    rx::Observable<FaceDetectorResult> DetectionResult() override { return smoothed_; }

private:
    rx::Observable<FaceDetectorResult> smoothed_;
};

/// Hides losses of the brush shorter than a second by repeating the last valid result.
class SmoothingBrushDetector final : public IBrushDetector {
public:
    SmoothingBrushDetector(IBrushDetector& detector, const engine::Clock& clock);

    rx::Observable<BrushDetectionResult> DetectionResult() override { return smoothed_; }
    void UpdateGameHint(DetectionMouthZone16 newHint) override { detector_.UpdateGameHint(newHint); }
    BrushDetectorStats Stats() override { return detector_.Stats(); }

private:
    IBrushDetector& detector_;
    rx::Observable<BrushDetectionResult> smoothed_;
};

} // namespace Vantrel
