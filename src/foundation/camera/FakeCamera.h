#pragma once

#include "foundation/camera/ReactiveDetectors.h"
#include "platform/rx/Subject.h"

namespace Vantrel {

/// Publishes a frame at each update, with no camera and no picture.
class FakeCameraController final : public ICameraController {
public:
    rx::Observable<std::int64_t> LatestFrame() override { return latestFrame_; }
    void StartFrontCamera() override {}
    void StopCamera() override {}
    CameraResolutionCompatibility IsCameraResolutionSupported() override {
        return CameraResolutionCompatibility::Compatible;
    }
    void UpdateCameraPreview(std::uint8_t*) override { latestFrame_.OnNext(0); }
    CameraTransform GetCameraTransform() override { return {}; }

private:
    rx::Subject<std::int64_t> latestFrame_;
};

/// For a camera that needs nobody's leave.
class AlwaysTrueCameraPermission final : public ICameraPermission {
public:
    bool IsCameraPermissionGranted() override { return true; }
    void RequestCameraPermission() override {}
};

/// Which zone a `FakeBrushDetector` reports.
struct FakeBrushDetectorControls {
    enum class Mode { FollowHint, Manual };

    Mode detectionMode = Mode::FollowHint;
    DetectionMouthZone16 detectedZone = DetectionMouthZone16::None;
    DetectionMouthZone16 hint = DetectionMouthZone16::None;

    DetectionMouthZone16 DetectedZone() const { return detectionMode == Mode::FollowHint ? hint : detectedZone; }
};

/// A brush that is always where its controls say, its head circling the middle of the view. Timed brushing runs on it.
class FakeBrushDetector final : public ReactiveBrushDetector {
public:
    FakeBrushDetector(ICameraController& camera, FakeBrushDetectorControls& controls, const rx::IScheduler& time)
        : ReactiveBrushDetector(camera), controls_(controls), time_(time) {}

    void UpdateGameHint(DetectionMouthZone16 newHint) override { controls_.hint = newHint; }
    BrushDetectorStats Stats() override { return {}; }

private:
    BrushDetectionResult FetchDetectionResultForTimestamp(std::int64_t) override;

    FakeBrushDetectorControls& controls_;
    const rx::IScheduler& time_;
};

class IPersistentKeyValueStorage;

/// A face that follows the pointer, for trying masks by hand.
class MockNormalizedFaceDetector final : public ReactiveFaceDetector {
public:
    /// An integer preference; unless it is 0, the face stays in the middle.
    static constexpr char kFreezeKey[] = "FreezeMockNormalizedPosition";
    /// The pointer's place in y-up fractions of the camera view, as `engine::Stage::ToFraction` gives it.
    using Pointer = std::function<QPointF()>;

    MockNormalizedFaceDetector(Pointer pointer, ICameraController& camera,
                               const IPersistentKeyValueStorage& preferences)
        : ReactiveFaceDetector(camera), pointer_(std::move(pointer)), preferences_(preferences) {}

private:
    FaceDetectorResult FetchResultForTimestamp(std::int64_t) override;

    Pointer pointer_;
    const IPersistentKeyValueStorage& preferences_;
};

} // namespace Vantrel
