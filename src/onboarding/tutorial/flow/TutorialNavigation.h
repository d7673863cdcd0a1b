/*
 * Defines the vocabulary of the tutorial's navigation: its screens, the events that move between
 * them and the analytics events, along with the machine and logger types built on these.
 */
#pragma once

#include "core/analytics/AnalyticsEventLogger.h"
#include "core/navigation/IStateMachine.h"
#include "platform/data/Enum.h"

namespace Zorbel::Tutorial {

// The explicit values are spaced out, so a screen can be added in between without renumbering the
// others.
DATA_ENUM(TutorialScreens, None = 0, HoldToothbrush = 1, FaceUnlock = 10, FreeBrushing = 20, PutBrushInMouth = 30,
          FaceVisibility = 50, ToothbrushVisibility = 60, PhonePlacement = 70, TutorialTipList = 80,
          TutorialTipDetail = 90, TutorialSelection = 100, Exit = 110, OldTutorial = 120);

// An event names an intention, not a target: Next leads to a different screen depending on the
// current one.
DATA_ENUM(TutorialEvents, Initialize, Next, GoToTips, GoToTutorial, Previous, GoToOldTutorial, FaceUnlock, BrushInMouth,
          FreeBrushing, Exit);

// Unknown stands for a step that has no event of its own.
DATA_ENUM(TutorialAnalyticsEvent, Unknown = 0, ScreenEngagement_GoToToothbrushVisibility = 10,
          ScreenEngagement_GoToPhonePlacement = 20, ScreenEngagement_GoToFaceUnlock = 30,
          ScreenEngagement_GoToTipsList = 40, ScreenEngagement_GoToTipDetail = 50,
          ScreenEngagement_GoBackFromTipDetail = 60, ScreenEngagement_GoBackFromTipList = 70,
          ScreenEngagement_GoToTroubleshootTips = 80, ScreenEngagement_GoToHowToPlayTips = 90,
          ScreenEngagement_GoToTutorial = 100, ScreenEngagement_GoBackFromTipSelection = 110);

using TutorialMachine = IStateMachine<TutorialScreens, TutorialEvents>;
using TutorialAnalytics = IAnalyticsEventLogger<TutorialAnalyticsEvent>;

} // namespace Zorbel::Tutorial
