/*
 * Names the screens, events and logged analytics events of the daily reward flow, and fixes the
 * state machine and logger types through which its scene, controllers and analytics decorators
 * talk to each other.
 */
#pragma once

#include "core/analytics/AnalyticsEventLogger.h"
#include "core/navigation/IStateMachine.h"

namespace Zorbel::Rewards {

DATA_ENUM(DailyRewardScreens, None = 0, DailyReward = 10, Instructions = 20, Exit = 100);
DATA_ENUM(DailyRewardEvents, Initialize, Next, Exit);
DATA_ENUM(DailyRewardAnalyticsEvent, ScreenEngagement_ReceiveReward = 0, ScreenEngagement_CloseRewardScreen = 10,
          ScreenEngagement_CloseInstructionsScreen = 20);

using DailyRewardStateMachine = IStateMachine<DailyRewardScreens, DailyRewardEvents>;
using DailyRewardEventLogger = IAnalyticsEventLogger<DailyRewardAnalyticsEvent>;

} // namespace Zorbel::Rewards
