#pragma once

#include "core/analytics/AnalyticsEventLogger.h"
#include "core/navigation/IStateMachine.h"

namespace Zorbel::Rewards {

DATA_ENUM(RewardScreens, None = 0, Score = 30, Reward = 40, Gift = 50, ShareYourSmile = 60, BrushingStreak = 70,
          HomeScene = 71, ShopPhotobooth = 72);
DATA_ENUM(RewardEvents, Initialize, Next, GoToHome, GoToShopPhotobooth);
DATA_ENUM(RewardAnalyticsEvent, Unknown = 0, ScreenEngagement_GoToBrushingStreak = 101,
          ScreenEngagement_GoToShareYourSmile = 201, ScreenEngagement_GoToPhotobooth = 301,
          ScreenEngagement_GoToHome = 401);

using RewardStateMachine = IStateMachine<RewardScreens, RewardEvents>;
using RewardEventLogger = IAnalyticsEventLogger<RewardAnalyticsEvent>;

/// Sends a `Next` that the debounce cannot drop, and that cannot skip the screen after `screen` either.
inline void MoveOnFrom(RewardScreens screen, RewardStateMachine& machine) {
    if (machine.CurrentState().Value() == screen)
        machine.ForceEvent(RewardEvents::Next);
}

} // namespace Zorbel::Rewards
