/*
 * Decides which screen follows which in the onboarding. The conditions turn device services,
 * toggles and the recorded state into yes-or-no questions; the graph's constructor lays them out
 * as rows of screen, event, condition and target. Where several rows share a screen and an event,
 * the narrower ones stand first and the unconditional one last, so their order is part of the
 * logic. The rows end in two exits: AccountCreationExit needs a chosen toothbrush, and LoginExit
 * takes the rest.
 */
#include "onboarding/flow/OnboardingStateGraph.h"

#include "foundation/camera/Camera.h"
#include "foundation/notifications/NotificationScheduler.h"
#include "foundation/preferences/Toggles.h"
#include "onboarding/flow/OnboardingControllerState.h"
#include "platform/host/Permissions.h"

namespace Zorbel::Onboarding {
namespace {

/// The old screen slides off the new one.
constexpr ScreenTransitionAnimation kUncover{.Order = AnimationOrder::ExitingThenLanding,
                                             .ExitingAnimationType = ScreenAnimationType::Out,
                                             .LandingAnimationType = ScreenAnimationType::None,
                                             .Position = ScreenPosition::ExitingOnTop};

// The returned function holds its own copies of both conditions, so temporaries may be passed in.
// The second is not asked when the first says no.
Condition Both(Condition first, Condition second) {
    return [=] { return first() && second(); };
}

} // namespace

// The lambdas capture references to the services and the state, not their present answers. All of
// these objects must therefore outlive the conditions. In return, a permission granted on one
// screen, or a toothbrush chosen there, already counts when the next transition is picked.
OnboardingNavigationConditions::OnboardingNavigationConditions(
    Vantrel::AppFlavourToggle& flavour, Vantrel::ICameraController& camera,
    Vantrel::ICameraPermission& cameraPermission, host::IPermissions& permissions,
    Vantrel::INotificationScheduler& notifications, Vantrel::CameraResolutionCheckerToggle& resolutionCheck,
    OnboardingControllerState& state, Vantrel::NewSignUpToggle& newSignUp) {
    IsChinaBuild = [&] { return flavour.IsChinaBuild(); };
    IsCameraPermissionGranted = [&] { return cameraPermission.IsCameraPermissionGranted(); };
    IsGalleryPermissionGranted = [&] { return permissions.IsGranted(host::Permission::Gallery); };
    IsNotificationPermissionGranted = [&] { return notifications.HasPermission(); };
    HasSelectedToothbrush = [&] { return state.toothbrushModel != Vantrel::ToothbrushModel::None; };
    // The camera is asked first, so that a poor one is reported even while the notice is switched off.
    CameraResolutionInsufficient = [&] {
        // Only a definite NotSufficient brings up the notice; with any other answer the toggle is
        // not even asked.
        return camera.IsCameraResolutionSupported() == Vantrel::CameraResolutionCompatibility::NotSufficient &&
               resolutionCheck.Enabled();
    };
    // On a China build the toggle has no effect, so Next on the welcome screen leads to the
    // calculation check. Elsewhere an enabled toggle skips that check and goes straight to the
    // profile.
    IsNewSignUpScreen = [&] { return newSignUp.Enabled() && !flavour.IsChinaBuild(); };
    // On its own this does not change the exit: the graph joins it with a chosen toothbrush.
    HasFinishedSignUp = [&] { return state.signUpFinishedByLogin; };
}

// The preconditions make the graph pass over a notice whose permission is already granted. Say the
// camera is granted but gallery and notifications are not: InitializeEvent passes over
// CameraAccess and lands on GalleryAccess, and Next then leads to NotificationAccess. After that,
// Next gives the resolution notice for a poor camera and otherwise Welcome. With everything
// granted and a good camera, the start goes directly to Welcome. Each notice repeats the rows for
// what comes after it, so a new notice has to be added to all the earlier ones too.
OnboardingStateGraph::OnboardingStateGraph(const OnboardingNavigationConditions& conditions)
    : AbstractNavigationStateGraph(State::None, Event::InitializeEvent,
                                   {State::LoginExit, State::AccountCreationExit}) {
    using enum OnboardingScreens;
    using enum OnboardingEvents;
    // Selects the SMS screens over the e-mail ones, and its rows must stay above the plain ones.
    // Take Next on ToothbrushSelection with a toothbrush chosen and notifications refused: the
    // Reminders row fails, then a China build goes to SMSAccountCreation and any other to
    // AccountCreation.
    const Condition& china = conditions.IsChinaBuild;
    // Asked again at the end: without a toothbrush a finished sign-up leaves by LoginExit.
    const Condition& toothbrush = conditions.HasSelectedToothbrush;
    // Used both ways: negated it guards the permission notice, and as it stands it opens
    // Reminders. Back from account creation follows the same rule, so whoever never saw Reminders
    // returns to ToothbrushSelection, even after coming through NoToothbrush.
    const Condition& notifications = conditions.IsNotificationPermissionGranted;
    // Stands on the rows instead of among the preconditions, so each row that leads to the
    // resolution notice has to name it.
    const Condition& poorCamera = conditions.CameraResolutionInsufficient;
    // A login that finished a sign-up ends the onboarding as the sign-up would have.
    const Condition finishedSignUp = Both(conditions.HasFinishedSignUp, toothbrush);

    // clang-format off
    ValidNavigation = ScreenNavigationGraphBuilder<State, Event>()
        .PreconditionForGoingTo(CameraAccess, Not(conditions.IsCameraPermissionGranted))
        .PreconditionForGoingTo(GalleryAccess, Not(conditions.IsGalleryPermissionGranted))
        .PreconditionForGoingTo(NotificationAccess, Not(notifications))
        .FromScreen(None)
            .When(InitializeEvent).GoTo(CameraAccess)
            .When(InitializeEvent).GoTo(GalleryAccess)
            .When(InitializeEvent).GoTo(NotificationAccess)
            .When(InitializeEvent, poorCamera).GoTo(CameraResolutionInsufficient)
            .When(InitializeEvent).GoTo(Welcome).Then()
        .FromScreen(CameraAccess)
            .When(Next).GoTo(GalleryAccess)
            .When(Next).GoTo(NotificationAccess)
            .When(Next, poorCamera).GoTo(CameraResolutionInsufficient)
            .When(Next).GoTo(Welcome).Then()
        .FromScreen(GalleryAccess)
            .When(Next).GoTo(NotificationAccess)
            .When(Next, poorCamera).GoTo(CameraResolutionInsufficient)
            .When(Next).GoTo(Welcome).Then()
        .FromScreen(NotificationAccess)
            .When(Next, poorCamera).GoTo(CameraResolutionInsufficient)
            .When(Next).GoTo(Welcome).Then()
        .FromScreen(CameraResolutionInsufficient)
            .When(Next).GoTo(Welcome).Then()
        .FromScreen(Welcome)
            .When(GoToLogin, china).GoTo(SMSLogin)
            .When(GoToLogin).GoTo(Login, kUncover)
            .When(GoToSecretMenu).GoTo(SecretMenu)
            .When(Next, conditions.IsNewSignUpScreen).GoTo(ProfileCreation)
            .When(Next).GoTo(CalculationCheck).Then()
        .FromScreen(CalculationCheck)
            .When(GoToProfileCreation).GoTo(ProfileCreation)
            .When(Back).GoTo(Welcome).Then()
        .FromScreen(ProfileCreation)
            .When(Next).GoTo(ToothbrushSelection)
            .When(Back).GoTo(Welcome).Then()
        .FromScreen(ToothbrushSelection)
            .When(Next, Both(toothbrush, notifications)).GoTo(Reminders)
            .When(Next, Both(toothbrush, china)).GoTo(SMSAccountCreation)
            .When(Next, toothbrush).GoTo(AccountCreation)
            .When(Next).GoTo(NoToothbrush)
            .When(Back).GoTo(ProfileCreation).Then()
        .FromScreen(NoToothbrush)
            .When(Next, notifications).GoTo(Reminders)
            .When(Next, china).GoTo(SMSAccountCreation)
            .When(Next).GoTo(AccountCreation)
            .When(Back).GoTo(ToothbrushSelection).Then()
        .FromScreen(Reminders)
            .When(Next, china).GoTo(SMSAccountCreation)
            .When(Next).GoTo(AccountCreation)
            .When(Back).GoTo(ToothbrushSelection).Then()
        .FromScreen(AccountCreation)
            .When(GoToLogin).GoTo(Login, kUncover)
            .When(Next).GoTo(ConsentNeeded)
            .When(Back, notifications).GoTo(Reminders)
            .When(Back).GoTo(ToothbrushSelection).Then()
        .FromScreen(ConsentNeeded)
            .When(Next, toothbrush).GoTo(AccountCreationExit)
            .When(Next).GoTo(LoginExit).Then()
        .FromScreen(SMSAccountCreation)
            .When(GoToLogin).GoTo(SMSLogin)
            .When(Next, toothbrush).GoTo(AccountCreationExit)
            .When(Next).GoTo(LoginExit)
            .When(Back, notifications).GoTo(Reminders)
            .When(Back).GoTo(ToothbrushSelection).Then()
        .FromScreen(Login)
            .When(GoBackToWelcome).GoTo(Welcome, kUncover)
            .When(GoToCheckInbox).GoTo(CheckInbox).Then()
        .FromScreen(CheckInbox)
            .When(Back).GoTo(Login)
            .When(CompleteOnboarding, finishedSignUp).GoTo(AccountCreationExit)
            .When(CompleteOnboarding).GoTo(LoginExit).Then()
        .FromScreen(SMSLogin)
            .When(GoBackToWelcome).GoTo(Welcome)
            .When(CompleteOnboarding, finishedSignUp).GoTo(AccountCreationExit)
            .When(CompleteOnboarding).GoTo(LoginExit).Then()
        .FromScreen(SecretMenu)
            .When(GoBackToWelcome).GoTo(Welcome).Then()
        .Build();
    // clang-format on
}

} // namespace Zorbel::Onboarding
