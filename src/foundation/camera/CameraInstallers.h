#pragma once

#include "foundation/camera/Detectors.h"

namespace di {
class Container;
}

namespace Vantrel {

/// Once for the app: `ICameraPermission`, and the `VisionPlatform` that all the others need.
void CameraPermissionInstaller(di::Container& container);

/// For a scene with a `CameraFeedback`: `ICameraController` and `IReactiveScreenSleep`.
void CameraInstaller(di::Container& container);
/// `IFaceDetector`, smoothed. The camera starts when it is first asked for.
void FaceDetectionInstaller(di::Container& container);
/// `IBrushDetector`, smoothed. It needs the face detection, here or in a parent.
void BrushDetectionInstaller(di::Container& container, BrushDetectorHintPolicy hintPolicy);

} // namespace Vantrel
