/*
 * Wraps the vision library's provider, camera controller and detectors in objects that own native
 * handles. They are built in that order, the brush detector after the face detector it needs.
 * `UpdateCameraPreview` drives the rest: it gets a frame, publishes its timestamp, and the
 * detectors' streams fetch their results for that timestamp while the frame is pinned.
 */
#include "foundation/camera/native/DeviceCamera.h"

// Each constructor looks up the disposer before it creates the object: a destructor could not report it missing.

namespace Vantrel {

DeviceCameraServiceProvider::DeviceCameraServiceProvider(VisionPlatform& platform)
    : library_(platform.Library()), models_(ObfuscatedPath::ObfuscatePath("SP_Logo_Halvenco", ObfuscationAsset::kKey)) {
    // Fetched first, so that missing model data throws before the device is opened or the library
    // is loaded.
    const QByteArray& models = models_.GetRawData();
    const auto [jniEnv, activity] = platform.GetPlatformParams();
    const auto dispose = library_.disposeProvider.Address();
    handle_ = {library_.createProvider(jniEnv, activity, "packedAssets.bin", models.data(), models.size()), dispose};
}

DeviceCameraController::DeviceCameraController(DeviceCameraServiceProvider& provider,
                                               ICameraPermission& cameraPermission)
    : library_(provider.Library()), cameraPermission_(cameraPermission) {
    const auto dispose = library_.disposeController.Address();
    // The handle keeps a copy of the provider's, so the native provider stays alive even if its
    // wrapper goes first.
    handle_ = {library_.createController(provider.NativePointer()), dispose, {provider.NativePointer()}};
}

void DeviceCameraController::StartFrontCamera() {
    library_.startFrontCamera(handle_);
}

void DeviceCameraController::StopCamera() {
    library_.stopCamera(handle_);
}

CameraResolutionCompatibility DeviceCameraController::IsCameraResolutionSupported() {
    using enum CameraResolutionCompatibility;
    // Without permission the library is not asked, and the answer stays open instead of counting
    // against the camera.
    if (!cameraPermission_.IsCameraPermissionGranted())
        return Undetermined;
    return library_.isResolutionSupported(handle_) ? Compatible : NotSufficient;
}

void DeviceCameraController::UpdateCameraPreview(std::uint8_t* outputBuffer) {
    // Looked up before a frame is pinned: if the entry point is missing, this throws while there
    // is nothing to release.
    const auto unpin = library_.unpinFrame.Address();
    const std::int64_t timestamp = library_.updatePreview(handle_, outputBuffer);
    // Unpins whatever a subscriber does, even if it ends the scene and this object with it.
    const rx::Subscription pinned([unpin, handle = handle_, timestamp] { unpin(handle.Get(), timestamp); });
    // Subscribers must fetch their results during this call, as the frame is unpinned when the
    // method returns.
    latestFrame_.OnNext(timestamp);
}

CameraTransform DeviceCameraController::GetCameraTransform() {
    // `CameraFeedback` flips a picture that is not mirrored, so the player still sees a mirror
    // image.
    return {.rotation = library_.orientation(handle_), .mirrored = false};
}

DeviceFaceDetector::DeviceFaceDetector(DeviceCameraServiceProvider& provider, DeviceCameraController& controller)
    : ReactiveFaceDetector(controller), library_(provider.Library()) {
    // The camera is started before the detector is created on it, so a controller with a face
    // detector needs no separate start.
    controller.StartFrontCamera();
    const auto dispose = library_.disposeFaceDetector.Address();
    handle_ = {library_.createFaceDetector(provider.NativePointer(), controller.NativePointer()),
               dispose,
               {controller.NativePointer()}};
}

FaceDetectorResult DeviceFaceDetector::FetchResultForTimestamp(std::int64_t timestamp) {
    return library_.faceResult(handle_, timestamp);
}

DeviceBrushDetector::DeviceBrushDetector(BrushDetectorHintPolicy hintPolicy, DeviceCameraServiceProvider& provider,
                                         DeviceCameraController& controller, DeviceFaceDetector& faceDetector)
    : ReactiveBrushDetector(controller), library_(provider.Library()) {
    const bool runWithoutHint = hintPolicy == BrushDetectorHintPolicy::RunWithoutHint;
    const auto dispose = library_.disposeBrushDetector.Address();
    // Holding the face detector's handle is enough, since that one holds the controller's and the
    // controller's holds the provider's. Once all the wrappers have gone, disposal runs from brush
    // detector to face detector, controller and provider.
    handle_ = {library_.createBrushDetector(provider.NativePointer(), controller.NativePointer(),
                                            faceDetector.NativePointer(), runWithoutHint),
               dispose,
               {faceDetector.NativePointer()}};
}

void DeviceBrushDetector::UpdateGameHint(DetectionMouthZone16 newHint) {
    library_.updateGameHint(handle_, newHint);
}

BrushDetectorStats DeviceBrushDetector::Stats() {
    return library_.brushStats(handle_);
}

BrushDetectionResult DeviceBrushDetector::FetchDetectionResultForTimestamp(std::int64_t timestamp) {
    return library_.brushResult(handle_, timestamp);
}

} // namespace Vantrel
