#pragma once

#include "foundation/camera/ReactiveDetectors.h"
#include "foundation/camera/native/ObfuscatedPath.h"
#include "foundation/camera/native/VisionPlatform.h"
#include "platform/rx/Subject.h"

namespace Vantrel {

/// The native object from which a scene's camera and detectors are made.
class DeviceCameraServiceProvider {
public:
    explicit DeviceCameraServiceProvider(VisionPlatform& platform);

    VisionLibrary& Library() const { return library_; }
    const CameraSafeHandle& NativePointer() const { return handle_; }

private:
    VisionLibrary& library_;
    ObfuscationAsset models_; ///< Outlives the handle: the library may read it at any time.
    CameraSafeHandle handle_;
};

/// The front camera of the vision library.
class DeviceCameraController final : public ICameraController {
public:
    DeviceCameraController(DeviceCameraServiceProvider& provider, ICameraPermission& cameraPermission);

    rx::Observable<std::int64_t> LatestFrame() override { return latestFrame_; }
    void StartFrontCamera() override;
    void StopCamera() override;
    CameraResolutionCompatibility IsCameraResolutionSupported() override;
    void UpdateCameraPreview(std::uint8_t* outputBuffer) override;
    CameraTransform GetCameraTransform() override;

    const CameraSafeHandle& NativePointer() const { return handle_; }

private:
    VisionLibrary& library_;
    ICameraPermission& cameraPermission_;
    CameraSafeHandle handle_;
    rx::Subject<std::int64_t> latestFrame_;
};

/// The vision library's face detector. Making it starts the camera.
class DeviceFaceDetector final : public ReactiveFaceDetector {
public:
    DeviceFaceDetector(DeviceCameraServiceProvider& provider, DeviceCameraController& controller);

    const CameraSafeHandle& NativePointer() const { return handle_; }

private:
    FaceDetectorResult FetchResultForTimestamp(std::int64_t timestamp) override;

    VisionLibrary& library_;
    CameraSafeHandle handle_;
};

/// The vision library's brush detector.
class DeviceBrushDetector final : public ReactiveBrushDetector {
public:
    DeviceBrushDetector(BrushDetectorHintPolicy hintPolicy, DeviceCameraServiceProvider& provider,
                        DeviceCameraController& controller, DeviceFaceDetector& faceDetector);

    void UpdateGameHint(DetectionMouthZone16 newHint) override;
    BrushDetectorStats Stats() override;

private:
    BrushDetectionResult FetchDetectionResultForTimestamp(std::int64_t timestamp) override;

    VisionLibrary& library_;
    CameraSafeHandle handle_;
};

} // namespace Vantrel
