/*
 * Lets the game drive cameras and detectors through plain functions and untyped handles. What a
 * create function returns is owned by the caller until the matching dispose function deletes it.
 * Objects refer to the one they were made from, so they must go in reverse order: detectors,
 * camera, provider, environment. An update yields a frame number, with which the detectors'
 * results are then fetched.
 */
#include "vision/Camera.h"

#include <QFile>
#include <cmath>

namespace Vantrel {
namespace {

using host::VisionActivity;
using Vision::BrushDetector;
using Vision::Camera;
using Vision::Environment;
using Vision::Provider;

// Holds nothing but the camera, because a request has no switch for faces as it has for the brush.
struct FaceDetector {
    const Camera& camera;
};

// Nothing checks the type here: `object` must be non-null and point to exactly a `T`.
template <class T>
T& As(void* object) {
    return *static_cast<T*>(object);
}

} // namespace

// The model data goes unread: the simulated child needs none, and OpenCV brings its own.
void* Vantrel_CreateCameraServiceProvider(void* jniEnv, void* activity, const char*, const void*, std::int64_t) {
    // `jniEnv` is really the environment. The provider refers to it but copies the activity, so
    // the environment must outlive the provider and the activity struct need not.
    return jniEnv && activity ? new Provider{As<Environment>(jniEnv), As<VisionActivity>(activity)} : nullptr;
}

void Vantrel_DisposeCameraServiceProvider(void* provider) {
    delete &As<Provider>(provider);
}

std::int32_t Vantrel_IsCameraPermissionGranted(void*, void* activity) {
    const auto& desktop = As<VisionActivity>(activity);
    return desktop.isCameraPermitted(desktop.context);
}

void Vantrel_RequestCameraPermission(void*, void* activity) {
    const auto& desktop = As<VisionActivity>(activity);
    desktop.requestCameraPermission(desktop.context);
}

void* Vantrel_CreateCameraController(void* provider) {
    // The camera keeps a reference to the provider, not a copy.
    return new Camera(As<Provider>(provider));
}

void Vantrel_DisposeCameraController(void* controller) {
    delete &As<Camera>(controller);
}

void Vantrel_CameraController_StartFrontCamera(void* controller) {
    As<Camera>(controller).Start();
}

void Vantrel_CameraController_StopCamera(void* controller) {
    As<Camera>(controller).Stop();
}

// Any picture is scaled to fit.
std::int32_t Vantrel_IsCameraResolutionSupported(void*) {
    return 1;
}

std::int64_t Vantrel_CameraController_UpdateCameraPreview(void* controller, std::uint8_t* outputBuffer) {
    // Updating comes first, so that the picture drawn is the frame whose number is returned.
    // Without a buffer the frame still advances and is counted.
    const std::int64_t timestamp = As<Camera>(controller).Update();
    if (outputBuffer)
        As<Camera>(controller).Draw(outputBuffer);
    return timestamp;
}

// A frame is replaced only by the next update, so there is nothing to give back.
void Vantrel_CameraController_UnpinFrame(void*, std::int64_t) {}

std::int32_t Vantrel_CameraController_Orientation(void*) {
    return 90;
}

void* Vantrel_CreateFaceDetector(void*, void* controller) {
    return new FaceDetector{As<Camera>(controller)};
}

void Vantrel_DisposeFaceDetector(void* detector) {
    delete &As<FaceDetector>(detector);
}

FaceDetectorResult Vantrel_FaceDetector_DetectionResultForTimestamp(void* detector, std::int64_t timestamp) {
    // The camera holds a single frame: once an update has returned 12, asking for 11 gives a
    // default result.
    return As<FaceDetector>(detector).camera.SightingAt(timestamp).face;
}

// Either policy works without a hint until it is given one.
void* Vantrel_CreateBrushDetector(void*, void* controller, void*, std::int32_t) {
    // The constructor attaches the detector to its camera, which asks for a brush from its next
    // update on.
    return new BrushDetector(As<Camera>(controller));
}

void Vantrel_DisposeBrushDetector(void* detector) {
    // Deleting detaches it from the camera, so the camera must still exist.
    delete &As<BrushDetector>(detector);
}

void Vantrel_BrushDetector_UpdateGameHint(void* detector, DetectionMouthZone16 zone) {
    // The number comes from outside and may match no zone; it then counts as no hint. A new hint
    // takes effect with the next update.
    As<BrushDetector>(detector).hint =
        data::EnumFromNumber<DetectionMouthZone16>(int(zone)).value_or(DetectionMouthZone16::None);
}

BrushDetectionResult Vantrel_BrushDetector_DetectionResultForTimestamp(void* detector, std::int64_t timestamp) {
    return As<BrushDetector>(detector).camera.SightingAt(timestamp).brush;
}

BrushDetectorStats Vantrel_BrushDetector_Stats(void* detector) {
    return As<BrushDetector>(detector).statistics.Summary();
}

} // namespace Vantrel

namespace host {

using Vantrel::As;
using Vantrel::Vision::Camera;
using Vantrel::Vision::Environment;

// The game makes its environment when it starts, long before a scene shows the camera.
void* Vantrel_Desktop_CreateEnvironment(const char* camera) {
    auto* environment = new Environment{.camera = QFile::decodeName(camera)};
    Vantrel::Vision::PrepareCamera(*environment);
    return environment;
}

void Vantrel_Desktop_DisposeEnvironment(void* environment) {
    delete &As<Environment>(environment);
}

std::int32_t Vantrel_Desktop_Steer(void* environment, const char* key, const char* value) {
    return As<Environment>(environment).steering.Set(key, value);
}

void Vantrel_Desktop_SetViewAspect(void* environment, double aspect) {
    // NaN has to be turned away here, as `clamp` would let it through. Of the rest, 8 becomes 5,
    // while 9 / 19.5 stays as it is.
    if (!std::isfinite(aspect) || aspect <= 0)
        return;
    Environment& shared = As<Environment>(environment);
    shared.viewAspect = std::clamp(aspect, 0.2, 5.0);
    // There is no latest camera before one is started or updated, nor after that one is deleted.
    // The stored aspect is then picked up by the next camera.
    if (shared.latest)
        shared.latest->Reframe();
}

void Vantrel_Desktop_DrawPreview(void* environment, std::uint8_t* outputBuffer) {
    // Draws the current frame again without advancing it. With no camera the buffer is left
    // untouched.
    if (Camera* camera = As<Environment>(environment).latest)
        camera->Draw(outputBuffer);
}

} // namespace host
