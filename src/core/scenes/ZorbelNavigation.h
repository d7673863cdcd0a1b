#pragma once

#include "core/navigation/IStateMachine.h"
#include "platform/data/Enum.h"

namespace Zorbel {

DATA_ENUM(ZorbelNavigationScenes, Startup, Onboarding, InteractiveTutorial, Brushing, Home, ShopPhotobooth,
          ParentalDashboard, WorldMap, Reward, Tutorial, DetailedWorldmap, DailyReward, TimedBrushing,
          BrushingRandomizer, Shop, Missions, ExitApp);

DATA_ENUM(ZorbelNavigationEvents, Next, GoToBrushing, GoToHome, GoToShopPhotobooth, GoToParentalDashboard, GoToWorldMap,
          GoToOnboarding, GoToReward, GoToInteractiveTutorial, GoToDetailedWorldmap, GoToTutorial, GoToDailyReward,
          GoToTimedBrushing, GoToBrushingRandomizer, GoToShop, GoToMissions, Reload);

/// The app's machine over its scenes. An event's extra bindings go into the landing scene's container; they are applied
/// after the sender is gone, so they capture by value.
using ZorbelNavigationStateMachine = IStateMachine<ZorbelNavigationScenes, ZorbelNavigationEvents>;

/// The way back to the scene that the child came from: the event that leads there and what that scene is handed. A
/// scene that the child may leave for where they came from is given one; without it, the way back is the way home.
struct SceneReturn {
    ZorbelNavigationEvents event = ZorbelNavigationEvents::GoToHome;
    di::Installer bindings;
};

/// Ids of the optional `bool` bindings that scenes hand one another.
namespace Navigation::InjectionID {
inline constexpr char FirstBrushing[] = "FirstBrushing";
inline constexpr char FromTutorial[] = "FromTutorial";
inline constexpr char FirstDailyReward[] = "FirstDailyReward";
/// Handed to Home by a map that gave up waiting for its islands.
inline constexpr char WorldsUnavailable[] = "WorldsUnavailable";
} // namespace Navigation::InjectionID

/// Lets a landing scene keep the clouds up. It calls `WaitForSceneToLoad` while it is being made, and `NotifyReady`
/// when what it waited for has come or has failed.
class ILoadingListener {
public:
    virtual ~ILoadingListener() = default;
    virtual void WaitForSceneToLoad() = 0;
    virtual void NotifyReady() = 0;
};

} // namespace Zorbel
