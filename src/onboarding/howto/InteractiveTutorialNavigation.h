/*
 * Names the screens, events and analytics events of the how-to tutorial, and its state machine.
 */
#pragma once

#include "core/navigation/IStateMachine.h"
#include "platform/data/Enum.h"

namespace Zorbel::Onboarding {

// The order in which the screens follow each other is set by the row in the state graph, not by
// these numbers.
DATA_ENUM(InteractiveTutorialScreens, None = 0, GoToBathroom = 10, PhoneInstallation = 20, BrushHold = 30,
          ToothpasteApplication = 40, ReadyToBrush = 50, Exit = 100);

DATA_ENUM(InteractiveTutorialEvents, Initialize, Next, Previous, Exit);

// An entry without a number takes its predecessor's plus one: GoToBrushHold is 103 and QuitToHome
// 302. A new one therefore belongs at the end of its group, or it shifts those behind it.
DATA_ENUM(InteractiveTutorialAnalyticsEvent, ScreenEngagement_GoToPhoneInstallation = 102,
          ScreenEngagement_GoToBrushHold, ScreenEngagement_GoToToothpasteApplication, ScreenEngagement_GoToReadyToBrush,
          ScreenEngagement_GoBackToHome = 110, ScreenEngagement_GoBackToGoToBathroom,
          ScreenEngagement_GoBackToPhoneInstallation, ScreenEngagement_GoBackToBrushHold,
          ScreenEngagement_GoBackToToothpasteApplication, ScreenEngagement_ReplayBathroom = 201,
          ScreenEngagement_ReplayPhoneInstallation, ScreenEngagement_ReplayBrushHold,
          ScreenEngagement_ReplayToothpasteApplication, ScreenEngagement_ReplayReadyToBrush,
          ScreenEngagement_ExitToHome = 301, ScreenEngagement_QuitToHome);

using InteractiveTutorialMachine = IStateMachine<InteractiveTutorialScreens, InteractiveTutorialEvents>;

} // namespace Zorbel::Onboarding
