#pragma once

#include "foundation/camera/DetectionResults.h"

// The C interface of the vision library. The game looks each entry point up by name; nothing links against it. On a
// phone `jniEnv` and `activity` are the app's; a desktop has entry points of its own (platform/host/desktop).

namespace Vantrel {

/// Every preview buffer has this size: RGB24, rows from the top, without gaps.
inline constexpr int kPreviewWidth = 1280;
inline constexpr int kPreviewHeight = 720;
inline constexpr int kPreviewStride = kPreviewWidth * 3;

extern "C" {
#pragma GCC visibility push(default)

void* Vantrel_CreateCameraServiceProvider(void* jniEnv, void* activity, const char* assetName, const void* modelData,
                                          std::int64_t modelDataLength);
void Vantrel_DisposeCameraServiceProvider(void* provider);
std::int32_t Vantrel_IsCameraPermissionGranted(void* jniEnv, void* activity);
void Vantrel_RequestCameraPermission(void* jniEnv, void* activity);

void* Vantrel_CreateCameraController(void* provider);
void Vantrel_DisposeCameraController(void* controller);
void Vantrel_CameraController_StartFrontCamera(void* controller);
void Vantrel_CameraController_StopCamera(void* controller);
std::int32_t Vantrel_IsCameraResolutionSupported(void* controller);
std::int64_t Vantrel_CameraController_UpdateCameraPreview(void* controller, std::uint8_t* outputBuffer);
void Vantrel_CameraController_UnpinFrame(void* controller, std::int64_t timestamp);
std::int32_t Vantrel_CameraController_Orientation(void* controller);

void* Vantrel_CreateFaceDetector(void* provider, void* controller);
void Vantrel_DisposeFaceDetector(void* detector);
FaceDetectorResult Vantrel_FaceDetector_DetectionResultForTimestamp(void* detector, std::int64_t timestamp);

void* Vantrel_CreateBrushDetector(void* provider, void* controller, void* faceDetector, std::int32_t runWithoutHint);
void Vantrel_DisposeBrushDetector(void* detector);
void Vantrel_BrushDetector_UpdateGameHint(void* detector, DetectionMouthZone16 zone);
BrushDetectionResult Vantrel_BrushDetector_DetectionResultForTimestamp(void* detector, std::int64_t timestamp);
BrushDetectorStats Vantrel_BrushDetector_Stats(void* detector);

#pragma GCC visibility pop
}

} // namespace Vantrel
