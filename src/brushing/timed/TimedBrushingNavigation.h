/*
 * Names the timed brushing's screens, the events that move between them and its analytics events,
 * and gives short names to the state machine and the logger built on them.
 */
#pragma once

#include "core/analytics/AnalyticsEventLogger.h"
#include "core/navigation/IStateMachine.h"

namespace Zorbel::TimedBrushing {

DATA_ENUM(TimedBrushingScreens, None, AssetLoading = 10, Brushing = 20, Instructions = 30, ToothpasteApplication = 40,
          PostBrushing = 50, BrushTongue = 60, FullFeatures = 70, Exit = 100);
DATA_ENUM(TimedBrushingEvents, Initialize, Next, GoToHome);
using TimedBrushingStateMachine = IStateMachine<TimedBrushingScreens, TimedBrushingEvents>;

// Entries without a number count on from the one before, so ScreenEngagement_ConfirmGoToHome is
// 105; one inserted among them shifts those after it.
DATA_ENUM(TimedBrushingAnalyticsEvent, ScreenEngagement_GoToPopUpPause = 101, ScreenEngagement_ResumeBrushing,
          ScreenEngagement_GoToConfirmationPopUp, ScreenEngagement_CancelGoToHome, ScreenEngagement_ConfirmGoToHome,
          ScreenEngagement_GoToToothpasteApplication = 200, ScreenEngagement_GoToBrushing = 300,
          ScreenEngagement_ExitTimedBrushing = 400);
using TimedBrushingAnalytics = IAnalyticsEventLogger<TimedBrushingAnalyticsEvent>;

} // namespace Zorbel::TimedBrushing
