/*
 * Gives the screens and controllers of the island scene one vocabulary: the states and events of
 * its screen machine, its analytics events, and the aliases that tie the machine and the logger to
 * those enums.
 */
#pragma once

#include "core/analytics/AnalyticsEventLogger.h"
#include "core/navigation/IStateMachine.h"
#include "core/scenes/ZorbelNavigation.h"

namespace Zorbel {
class IWorldDescriptor;
}

// What the screens of the island scene share.

namespace Zorbel::WorldMap {

// Exit is a state without a page: reaching it hands over to the scene's exit handler.
DATA_ENUM(DetailedWorldmapScreens, None, DetailedIslands = 20, SelectYourGear = 30, Exit = 31);
DATA_ENUM(DetailedWorldmapEvents, Initialize, Back, GoToSelectYourGear);

DATA_ENUM(DetailedWorldmapAnalyticsEvent, Unknown, ScreenEngagement_ZoomOut = 11, ScreenEngagement_GoToBrushing = 20,
          ScreenEngagement_GoBackToWorldMap = 30, ScreenEngagement_SelectMask = 40,
          ScreenEngagement_ClickOnStarfish = 50, ScreenEngagement_ViewStarfishPopup = 60,
          ScreenEngagement_GoToSelectYourGear = 70, ScreenEngagement_GoBackToDetailedIsland = 80);

using DetailedWorldmapStateMachine = IStateMachine<DetailedWorldmapScreens, DetailedWorldmapEvents>;
using DetailedWorldmapEventLogger = IAnalyticsEventLogger<DetailedWorldmapAnalyticsEvent>;

/// The way to the island of `world`.
SceneReturn IslandOf(const IWorldDescriptor& world);

} // namespace Zorbel::WorldMap
