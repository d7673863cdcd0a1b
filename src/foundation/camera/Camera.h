#pragma once

#include "platform/data/Enum.h"
#include "platform/rx/Observable.h"

#include <cstdint>

namespace Vantrel {

DATA_ENUM(CameraResolutionCompatibility, Compatible, NotSufficient, Undetermined);

/// How the camera's picture must be turned (clockwise, in degrees) to stand upright, and whether it is a mirror image.
struct CameraTransform {
    int rotation = 0;
    bool mirrored = false;
};

/// The front camera.
class ICameraController {
public:
    virtual ~ICameraController() = default;

    /// The frame's timestamp, once for each preview update.
    virtual rx::Observable<std::int64_t> LatestFrame() = 0;
    virtual void StartFrontCamera() = 0;
    virtual void StopCamera() = 0;
    virtual CameraResolutionCompatibility IsCameraResolutionSupported() = 0;
    /// Fills a 1280 x 720 RGB24 buffer with the newest picture and publishes its timestamp; the detectors' results
    /// are consumed before it returns. A device that draws the preview later (`host::IVisionDevice`) takes no buffer.
    virtual void UpdateCameraPreview(std::uint8_t* outputBuffer) = 0;
    virtual CameraTransform GetCameraTransform() = 0;
};

/// The user's leave to use the camera. A request returns at once; ask again later for its outcome.
class ICameraPermission {
public:
    virtual ~ICameraPermission() = default;
    virtual bool IsCameraPermissionGranted() = 0;
    virtual void RequestCameraPermission() = 0;
};

} // namespace Vantrel
