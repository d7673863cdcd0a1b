#pragma once

#include "foundation/camera/DetectionResults.h"

// The C interface of the vision library. The game looks each entry point up by name; nothing links against it.

namespace Vantrel {

/// Every preview buffer has this size: RGB24, rows from the top, without gaps.
inline constexpr int kPreviewWidth = 1280;
inline constexpr int kPreviewHeight = 720;
inline constexpr int kPreviewStride = kPreviewWidth * 3;

/// What the library asks of a desktop, which has no Android activity to ask. Called on the main thread only.
struct VisionActivity {
    void* context;
    double (*monotonicSeconds)(void* context);
    std::int32_t (*isCameraPermitted)(void* context);
    void (*requestCameraPermission)(void* context);
    /// A text of the game's in the player's language, as UTF-8 that is good until the next call. May be empty.
    const char* (*translate)(void* context, const char* textId);
};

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

// Only the desktop library has the rest; the game does without them.

/// Makes what a desktop passes as `jniEnv`. `camera` is "simulated", a webcam's number, a file, or empty for the
/// first webcam if there is one.
void* Vantrel_Desktop_CreateEnvironment(const char* camera);
void Vantrel_Desktop_DisposeEnvironment(void* environment);
/// Directs the simulated child (see docs/camera.md); 0 for an unknown key or value.
std::int32_t Vantrel_Desktop_Steer(void* environment, const char* key, const char* value);
void Vantrel_Desktop_SetViewAspect(void* controller, double aspect);
/// Draws the frame of the latest preview update, which may therefore be given a null buffer.
void Vantrel_Desktop_DrawPreview(void* controller, std::uint8_t* outputBuffer);

#pragma GCC visibility pop
}

} // namespace Vantrel
