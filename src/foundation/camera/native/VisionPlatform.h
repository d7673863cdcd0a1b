#pragma once

#include "foundation/camera/Camera.h"
#include "foundation/camera/native/VisionLibrary.h"

namespace engine {
class Clock;
}
namespace host {
class IPermissions;
class Settings;
} // namespace host

namespace Vantrel {

class ICurrentLanguageProvider;

/// The two pointers through which the vision library reaches the device.
struct PlatformContext {
    void* jniEnv = nullptr;
    void* activity = nullptr;
};

/// The desktop as the vision library sees it, for the whole run: the game's clock, the device's permissions, the
/// player's language, the `camera` setting and what the simulated child has been told.
class VisionPlatform {
public:
    VisionPlatform(VisionLibrary& library, engine::Clock& clock, host::IPermissions& permissions,
                   const host::Settings& settings, ICurrentLanguageProvider* language);
    VisionPlatform(const VisionPlatform&) = delete;

    VisionLibrary& Library() { return library_; }
    PlatformContext GetPlatformParams();

    /// Directs the simulated child (see docs/camera.md); false for an unknown key or value.
    bool Steer(const QString& key, const QString& value);

private:
    VisionLibrary& library_;
    engine::Clock& clock_;
    host::IPermissions& permissions_;
    const host::Settings& settings_;
    ICurrentLanguageProvider* language_;
    QByteArray translation_;
    VisionActivity activity_;
    CameraSafeHandle environment_;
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
