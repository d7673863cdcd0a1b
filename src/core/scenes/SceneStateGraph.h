#pragma once

#include "core/navigation/StateMachines.h"
#include "core/scenes/ZorbelNavigation.h"

namespace Zorbel {

using ZorbelSceneTransition = SceneTransition<ZorbelNavigationScenes>;
using ZorbelSceneMachine = SceneNavigationStateMachine<ZorbelNavigationScenes, ZorbelNavigationEvents>;

/// What the moves between scenes depend on; each is asked at the moment of an event.
struct SceneNavigationConditions {
    Condition HasAccount;
    /// The current child has not played yet.
    Condition FirstBrushing;
    Condition FirstBrushingEnabled;
    Condition NewTutorialEnabled;
    /// These two open a popup when they answer no.
    Condition HasCameraPermission;
    Condition HasGalleryPermission;
};

/// Every move between the app's scenes.
class SceneStateGraph : public ZorbelSceneMachine::StateGraph {
public:
    explicit SceneStateGraph(const SceneNavigationConditions& conditions);
};

} // namespace Zorbel
