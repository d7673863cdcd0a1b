/*
 * Names the analytics events of the home scene and the logger type that takes them.
 */
#pragma once

#include "core/analytics/AnalyticsEventLogger.h"

namespace Zorbel::Home {

// Each value after `Unknown` is written out, so an event can be added or moved without changing
// another's number.
DATA_ENUM(HomeAnalyticsEvent, Unknown, ScreenEngagement_GoToShopPhotobooth = 10,
          ScreenEngagement_GoToParentalDashboard = 20, ScreenEngagement_GoToWorldMap = 30,
          ScreenEngagement_GoToGallery = 40, ScreenEngagement_GoToInteractiveTutorial = 50,
          ScreenEngagement_GoToColorChange = 80, ScreenEngagement_GoBackToHomeColorSuccess = 90,
          ScreenEngagement_GoBackToHomeColorCancel = 100, ScreenEngagement_GoToSecretMenu = 110,
          ScreenEngagement_ActionNeeded = 120, ScreenEngagement_ReleaseNoteConfirmed = 130);

using HomeEventLogger = IAnalyticsEventLogger<HomeAnalyticsEvent>;

} // namespace Zorbel::Home
