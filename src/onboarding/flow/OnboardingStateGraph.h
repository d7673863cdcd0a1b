#pragma once

#include "core/navigation/GraphBuilders.h"
#include "onboarding/flow/OnboardingNavigation.h"

namespace host {
class IPermissions;
}
namespace Vantrel {
class AppFlavourToggle;
class CameraResolutionCheckerToggle;
class ICameraController;
class ICameraPermission;
class INotificationScheduler;
class NewSignUpToggle;
} // namespace Vantrel

namespace Zorbel::Onboarding {

class OnboardingControllerState;

/// What the way through the onboarding depends on. Each is asked anew whenever a transition is chosen.
struct OnboardingNavigationConditions {
    OnboardingNavigationConditions(Vantrel::AppFlavourToggle& flavour, Vantrel::ICameraController& camera,
                                   Vantrel::ICameraPermission& cameraPermission, host::IPermissions& permissions,
                                   Vantrel::INotificationScheduler& notifications,
                                   Vantrel::CameraResolutionCheckerToggle& resolutionCheck,
                                   OnboardingControllerState& state, Vantrel::NewSignUpToggle& newSignUp);

    Condition IsChinaBuild;
    Condition IsCameraPermissionGranted;
    Condition IsGalleryPermissionGranted;
    Condition IsNotificationPermissionGranted;
    Condition HasSelectedToothbrush;
    Condition CameraResolutionInsufficient;
    Condition IsNewSignUpScreen;
    /// A login has set up the account of a sign-up that got no answer.
    Condition HasFinishedSignUp;
};

/// The ways from the first start to a new account or a login.
class OnboardingStateGraph : public ScreenStateGraph<OnboardingScreens, OnboardingEvents> {
public:
    explicit OnboardingStateGraph(const OnboardingNavigationConditions& conditions);
};

} // namespace Zorbel::Onboarding
