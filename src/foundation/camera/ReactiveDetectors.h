#pragma once

#include "foundation/camera/Camera.h"
#include "foundation/camera/Detectors.h"

#include <memory>

namespace Vantrel {

/// Fetches a face result for each frame and subscriber. Once the detector has gone, the next frame completes its
/// streams.
class ReactiveFaceDetector : public IFaceDetector {
public:
    explicit ReactiveFaceDetector(ICameraController& camera) : frames_(camera.LatestFrame()) {}
    ReactiveFaceDetector(const ReactiveFaceDetector&) = delete;
    ~ReactiveFaceDetector() override { *running_ = false; }

    rx::Observable<FaceDetectorResult> DetectionResult() override;

private:
    virtual FaceDetectorResult FetchResultForTimestamp(std::int64_t timestamp) = 0;

    rx::Observable<std::int64_t> frames_;
    std::shared_ptr<bool> running_ = std::make_shared<bool>(true);
};

/// Fetches a brush result for each frame and subscriber. Once the detector has gone, its streams stay open and silent.
class ReactiveBrushDetector : public IBrushDetector {
public:
    explicit ReactiveBrushDetector(ICameraController& camera) : frames_(camera.LatestFrame()) {}
    ReactiveBrushDetector(const ReactiveBrushDetector&) = delete;
    ~ReactiveBrushDetector() override { *running_ = false; }

    rx::Observable<BrushDetectionResult> DetectionResult() override;

private:
    virtual BrushDetectionResult FetchDetectionResultForTimestamp(std::int64_t timestamp) = 0;

    rx::Observable<std::int64_t> frames_;
    std::shared_ptr<bool> running_ = std::make_shared<bool>(true);
};

} // namespace Vantrel
