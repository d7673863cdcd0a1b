#pragma once

#include "foundation/camera/Camera.h"
#include "foundation/camera/native/VisionLibrary.h"

namespace host {
class IVisionDevice;
}

namespace Vantrel {

class ICurrentLanguageProvider;

/// The two pointers through which the vision library reaches the device.
struct PlatformContext {
    void* jniEnv = nullptr;
    void* activity = nullptr;
};

/// The device as the vision library sees it, for the whole run, with the player's language for the texts it shows.
class VisionPlatform {
public:
    VisionPlatform(VisionLibrary& library, host::IVisionDevice& device, ICurrentLanguageProvider* language);
    VisionPlatform(const VisionPlatform&) = delete;

    VisionLibrary& Library() { return library_; }
    PlatformContext GetPlatformParams();

private:
    VisionLibrary& library_;
    host::IVisionDevice& device_;
    ICurrentLanguageProvider* language_;
};

/// The camera permission as the vision library reports it.
class DeviceCameraPermission final : public ICameraPermission {
public:
    explicit DeviceCameraPermission(VisionPlatform& platform) : platform_(platform) {}

    bool IsCameraPermissionGranted() override;
    void RequestCameraPermission() override;

private:
    VisionPlatform& platform_;
};

} // namespace Vantrel
