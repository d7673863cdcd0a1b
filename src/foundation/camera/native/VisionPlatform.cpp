/*
 * Opens the device for the vision library and puts the camera permission calls through it. Each
 * permission call fetches the two pointers anew and passes them straight on, so none are cached
 * here.
 */
#include "foundation/camera/native/VisionPlatform.h"

#include "foundation/localization/Language.h"
#include "platform/host/Vision.h"

namespace Vantrel {

VisionPlatform::VisionPlatform(VisionLibrary& library, host::IVisionDevice& device, ICurrentLanguageProvider* language)
    : library_(library), device_(device), language_(language) {}

PlatformContext VisionPlatform::GetPlatformParams() {
    // The callback captures this object, which must outlive its use by the device. Without a
    // language provider it gives empty texts.
    const auto [jniEnv, activity] =
        device_.Open([this](const char* textId) { return language_ ? language_->GetTranslation(textId) : QString(); });
    return {jniEnv, activity};
}

bool DeviceCameraPermission::IsCameraPermissionGranted() {
    const auto [jniEnv, activity] = platform_.GetPlatformParams();
    return platform_.Library().isPermissionGranted(jniEnv, activity);
}

void DeviceCameraPermission::RequestCameraPermission() {
    const auto [jniEnv, activity] = platform_.GetPlatformParams();
    platform_.Library().requestPermission(jniEnv, activity);
}

} // namespace Vantrel
