#pragma once

namespace di {
class Container;
}

namespace Zorbel::Onboarding {

/// Binds `CameraResolutionCheckerToggle`, and an `ICameraController` that can only be asked whether it is good enough.
/// One that is not is reported to the crash logger.
void CameraResolutionCheckerInstaller(di::Container& container);

} // namespace Zorbel::Onboarding
