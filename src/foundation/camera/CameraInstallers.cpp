/*
 * Registers the device's camera, permission and detectors under the interfaces that the app asks
 * for. The installers are separate so that a container takes just the parts it needs.
 */
#include "foundation/camera/CameraInstallers.h"

#include "foundation/camera/ScreenSleep.h"
#include "foundation/camera/SmoothingDetectors.h"
#include "foundation/camera/native/DeviceCamera.h"
#include "platform/di/Container.h"

namespace Vantrel {

void CameraPermissionInstaller(di::Container& container) {
    // A container that already has a vision library keeps its own.
    container.Bind<VisionLibrary>().IfNotBound();
    container.Bind<VisionPlatform>();
    container.Bind<DeviceCameraPermission>().As<ICameraPermission>();
}

void CameraInstaller(di::Container& container) {
    container.Bind<VexoScreenSleep>().As<IReactiveScreenSleep>();
    container.Bind<DeviceCameraServiceProvider>();
    container.Bind<DeviceCameraController>().As<ICameraController>();
}

void FaceDetectionInstaller(di::Container& container) {
    container.Bind<DeviceFaceDetector>().As<IFaceDetector>();
    // Whoever asks for `IFaceDetector` gets the smoothing wrapper, with the device's detector
    // inside it.
    container.Decorate<IFaceDetector, SmoothingFaceDetector>();
}

void BrushDetectionInstaller(di::Container& container, BrushDetectorHintPolicy hintPolicy) {
    // The policy is handed to the detector when it is made.
    container.Bind<DeviceBrushDetector>(hintPolicy).As<IBrushDetector>();
    container.Decorate<IBrushDetector, SmoothingBrushDetector>();
}

} // namespace Vantrel
