/*
 * Names the screens, navigation events and analytics events of the camera brushing, with the state
 * machine and logger types built on them, for the scene and its screens to share.
 */
#pragma once

#include "core/analytics/AnalyticsEventLogger.h"
#include "core/navigation/IStateMachine.h"

namespace Zorbel::Brushing {

// `Exit`, `Home` and `Back` have no QML screen. They are the end states of the state graph, and
// `BrushingNavigationExitHandler` turns each into a change of scene.
DATA_ENUM(BrushingScreens, None, ToothpasteApplication, FaceUnlock = 10, BrushingActivity = 20, PostBrushing = 25,
          AssetLoading = 30, Exit, Home, Back);
DATA_ENUM(BrushingEvents, Initialize, Next, GoToHome, Back);
using BrushingStateMachine = IStateMachine<BrushingScreens, BrushingEvents>;

DATA_ENUM(BrushingAnalyticsEvent, Unknown, ScreenEngagement_GoToPopUpPause = 501, ScreenEngagement_ResumeBrushing = 511,
          ScreenEngagement_GoToConfirmationPopUp = 521, ScreenEngagement_CancelGoToHome,
          ScreenEngagement_ConfirmGoToHome, AlgoPerformance_SendAlertTimes = 600, AlgoPerformance_Accuracy,
          AlgoPerformance_Alert, AlgoPerformance_Confusion, AlgoPerformance_Face, AlgoPerformance_Color);
using BrushingAnalytics = IAnalyticsEventLogger<BrushingAnalyticsEvent>;

/// The id of the `QQuickItem` that shows the scene's camera picture.
inline constexpr char kFeedbackOutputImage[] = "FeedbackOutputImage";

} // namespace Zorbel::Brushing
