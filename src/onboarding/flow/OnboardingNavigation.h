/*
 * Names the screens and events of the onboarding and the state machine over them;
 * OnboardingStateGraph decides which event leads where.
 */
#pragma once

#include "core/navigation/IStateMachine.h"
#include "platform/data/Enum.h"

namespace Zorbel::Onboarding {

// None is the start and the two Exit entries are the ends, so these three have no QML file in the
// scene's map.
DATA_ENUM(OnboardingScreens, None = 0, Welcome = 10, CalculationCheck = 30, ProfileCreation = 40, AccountCreation = 50,
          SMSAccountCreation = 60, Login = 70, SMSLogin = 80, CheckInbox = 90, LoginExit = 120,
          AccountCreationExit = 130, SecretMenu = 140, CameraAccess = 170, GalleryAccess = 180,
          CameraResolutionInsufficient = 190, ToothbrushSelection = 200, NoToothbrush = 210, ConsentNeeded = 220,
          NotificationAccess = 230, Reminders = 240);

DATA_ENUM(OnboardingEvents, InitializeEvent, Next, Back, GoToCalculationCheck, GoToProfileCreation, GoToLogin,
          GoBackToWelcome, GoToCheckInbox, CompleteOnboarding, GoToSecretMenu);

using OnboardingStateMachine = IStateMachine<OnboardingScreens, OnboardingEvents>;

} // namespace Zorbel::Onboarding
