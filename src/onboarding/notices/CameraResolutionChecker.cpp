/*
 * Lets the onboarding ask whether the camera's resolution will do, and logs an error when it will
 * not. The installer makes sure that a camera controller is bound, then wraps it in a decorator.
 * The decorator passes on the compatibility question and the frame stream, and throws on calls
 * that would run the camera.
 */
#include "onboarding/notices/CameraResolutionChecker.h"

#include "foundation/camera/Camera.h"
#include "foundation/camera/CameraInstallers.h"
#include "foundation/logging/CrashLogger.h"
#include "foundation/preferences/Toggles.h"
#include "platform/di/Container.h"

namespace Zorbel::Onboarding {
namespace {

// Made to be logged, not thrown.
struct CameraIncompatibleException : std::runtime_error {
    CameraIncompatibleException() : runtime_error("CameraIncompatibleException") {}
};

class CameraResolutionReportingDecorator : public Vantrel::ICameraController {
public:
    CameraResolutionReportingDecorator(ICameraController& camera, Vantrel::ICrashLogger& crashLogger)
        : camera_(camera), crashLogger_(crashLogger) {}

    Vantrel::CameraResolutionCompatibility IsCameraResolutionSupported() override {
        // The answer is returned unchanged and not remembered, so asking twice about an
        // insufficient camera logs two errors.
        const auto compatibility = camera_.IsCameraResolutionSupported();
        if (compatibility == Vantrel::CameraResolutionCompatibility::NotSufficient)
            crashLogger_.LogError(CameraIncompatibleException());
        return compatibility;
    }
    rx::Observable<std::int64_t> LatestFrame() override { return camera_.LatestFrame(); }

    void StartFrontCamera() override { Refuse(); }
    void StopCamera() override { Refuse(); }
    void UpdateCameraPreview(std::uint8_t*) override { Refuse(); }
    Vantrel::CameraTransform GetCameraTransform() override { Refuse(); }

private:
    // Being [[noreturn]], it lets GetCameraTransform() end without returning a value.
    [[noreturn]] static void Refuse() { throw std::logic_error("The onboarding does not run the camera"); }

    ICameraController& camera_;
    Vantrel::ICrashLogger& crashLogger_;
};

} // namespace

void CameraResolutionCheckerInstaller(di::Container& container) {
    container.Bind<Vantrel::CameraResolutionCheckerToggle>();
    // The decorator needs a controller to wrap, so this comes before Decorate(). A binding that is
    // already there is kept.
    if (!container.IsBound<Vantrel::ICameraController>())
        Vantrel::CameraInstaller(container);
    container.Decorate<Vantrel::ICameraController, CameraResolutionReportingDecorator>();
}

} // namespace Zorbel::Onboarding
