/*
 * Names the events logged for moving between the missions screens, opening a medal and claiming a
 * mission, with their logger type.
 */
#pragma once

#include "core/analytics/AnalyticsEventLogger.h"

namespace Zorbel::Rewards {

DATA_ENUM(MissionsAnalyticsEvent, Unknown = 0, ScreenEngagement_GoBackToWorldmap = 10,
          ScreenEngagement_GoToMissionsScreen = 30, ScreenEngagement_GoToMedalsScreen = 40,
          ScreenEngagement_OpenMedalPopup = 50, ScreenEngagement_ClaimMission = 60);

using MissionsEventLogger = IAnalyticsEventLogger<MissionsAnalyticsEvent>;

} // namespace Zorbel::Rewards
