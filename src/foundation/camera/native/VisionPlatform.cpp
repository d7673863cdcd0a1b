#include "foundation/camera/native/VisionPlatform.h"

#include "foundation/localization/Language.h"
#include "platform/engine/time/Clock.h"
#include "platform/host/Permissions.h"
#include "platform/host/Settings.h"

#include <QFile>

namespace Vantrel {
namespace {

VisionPlatform& Self(void* context) {
    return *static_cast<VisionPlatform*>(context);
}

} // namespace

VisionPlatform::VisionPlatform(VisionLibrary& library, engine::Clock& clock, host::IPermissions& permissions,
                               const host::Settings& settings, ICurrentLanguageProvider* language)
    : library_(library), clock_(clock), permissions_(permissions), settings_(settings), language_(language) {
    activity_.context = this;
    activity_.monotonicSeconds = [](void* self) {
        return std::chrono::duration<double>(Self(self).clock_.Monotonic()).count();
    };
    activity_.isCameraPermitted = [](void* self) -> std::int32_t {
        return Self(self).permissions_.IsGranted(host::Permission::Camera);
    };
    activity_.requestCameraPermission = [](void* self) { Self(self).permissions_.Request(host::Permission::Camera); };
    activity_.translate = [](void* context, const char* textId) {
        VisionPlatform& self = Self(context);
        if (self.language_)
            self.translation_ = self.language_->GetTranslation(textId).toUtf8();
        return self.translation_.constData();
    };
}

PlatformContext VisionPlatform::GetPlatformParams() {
    if (environment_.IsInvalid() && library_.createEnvironment.Exists()) {
        // A webcam cannot keep up with stepped time, so it is never the default there.
        const QString camera = settings_.Find("camera").value_or(clock_.IsStepped() ? "simulated" : "");
        const auto dispose = library_.disposeEnvironment.Address();
        environment_ = {library_.createEnvironment(QFile::encodeName(camera).constData()), dispose};
    }
    return {environment_.IsInvalid() ? nullptr : environment_.Get(), &activity_};
}

bool VisionPlatform::Steer(const QString& key, const QString& value) {
    void* environment = GetPlatformParams().jniEnv;
    return environment && library_.steer(environment, key.toUtf8().constData(), value.toUtf8().constData());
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
