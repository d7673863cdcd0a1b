/*
 * Names the analytics events of the world map and ties a logger type to them, so that an event of
 * another scene does not fit this logger.
 */
#pragma once

#include "core/analytics/AnalyticsEventLogger.h"

namespace Zorbel::WorldMap {

// The numbers are explicit, so inserting an entry does not shift the others.
DATA_ENUM(WorldMapAnalyticsEvent, Unknown, ScreenEngagement_GoToBrushing = 10, ScreenEngagement_UnlockWorld = 20,
          ScreenEngagement_GoToDetailedMap = 30, ScreenEngagement_GoToTimedBrushing = 40,
          ScreenEngagement_NoToothbrushPopupProceed = 50, ScreenEngagement_NoToothbrushPopupCancel = 60,
          ScreenEngagement_AskAnAdultPopupIAmAdult = 70, ScreenEngagement_AskAnAdultPopupCancel = 80,
          ScreenEngagement_GoToLastWorld = 90, ScreenEngagement_LasWorldPopupProceed = 100,
          ScreenEngagement_LasWorldExplanationPopupProceed = 110);

using WorldMapEventLogger = IAnalyticsEventLogger<WorldMapAnalyticsEvent>;

} // namespace Zorbel::WorldMap
