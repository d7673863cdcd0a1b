#pragma once

#include "platform/data/Enum.h"

namespace Zorbel {

/// The events of controls that several scenes share. Their `IAnalyticsEventLogger` is bound app-wide.
DATA_ENUM(GlobalAnalyticsEvent, Unknown = 0, ScreenEngagement_GoToHome = 10, ScreenEngagement_GoToWorldMap = 20,
          ScreenEngagement_OpenBrushingStreakPopup = 30, ScreenEngagement_CloseBrushingStreakPopup = 40,
          ScreenEngagement_OpenNoInternetPopup = 50, ScreenEngagement_CloseNoInternetPopup = 60);

} // namespace Zorbel
