/*
 * Takes the child from the map into a world, either to its island screen or straight into a level.
 * The selector turns a request into an event and a payload for the scene machine, and the
 * decorator around it logs the request first. A level started here returns to the world map, while
 * LoadWorld uses the event and bindings that IslandOf provides.
 */
#include "worldmap/map/LevelSelector.h"

#include "core/brushing/BrushingPayloads.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "core/scenes/ZorbelNavigation.h"
#include "core/worlds/WorldProgressComputer.h"
#include "foundation/camera/Camera.h"
#include "worldmap/island/DetailedWorldmap.h"
#include "worldmap/map/WorldMapAnalyticsEvent.h"

namespace Zorbel::WorldMap {
namespace {

using enum WorldMapAnalyticsEvent;

class LevelSelector final : public ILevelSelector {
public:
    LevelSelector(ZorbelNavigationStateMachine& scenes, IReactiveGameProgressRepository& progress,
                  const IWorldProgressComputer& worldRules)
        : scenes_(scenes), progress_(progress), worldRules_(worldRules) {}

    void LoadLevel(const IWorldDescriptor& world, int level) override {
        scenes_.HandleEvent(
            ZorbelNavigationEvents::GoToBrushing,
            BrushingPayload({.world = world, .level = level, .back = {ZorbelNavigationEvents::GoToWorldMap}}));
    }
    void LoadNextLevel(const IWorldDescriptor& world) override {
        // Fetched now: a sync since the map opened may have brought a level played elsewhere.
        LoadLevel(world, worldRules_.ComputeNextLevel(progress_.Fetch(), world));
    }
    void LoadWorld(const IWorldDescriptor& world) override {
        // IslandOf supplies event and binding together, so the map and a level's way back open the
        // island scene alike.
        const SceneReturn island = IslandOf(world);
        scenes_.HandleEvent(island.event, island.bindings);
    }

private:
    ZorbelNavigationStateMachine& scenes_;
    IReactiveGameProgressRepository& progress_;
    const IWorldProgressComputer& worldRules_;
};

/// Without the camera no level starts, so none is logged.
class LevelSelectorAnalyticsDecorator final : public ILevelSelector {
public:
    LevelSelectorAnalyticsDecorator(ILevelSelector& selector, Vantrel::ICameraPermission& cameraPermission,
                                    WorldMapEventLogger& logger)
        : selector_(selector), cameraPermission_(cameraPermission), logger_(logger) {}

    void LoadLevel(const IWorldDescriptor& world, int level) override {
        // The level goes into the suffix as it comes, without adding 1: level 2 of a world X gives
        // _X_2. The call is passed on even without the permission.
        if (cameraPermission_.IsCameraPermissionGranted())
            logger_.LogEventWithSuffix(ScreenEngagement_GoToBrushing, QString("_%1_%2").arg(world.Id()).arg(level));
        selector_.LoadLevel(world, level);
    }
    void LoadNextLevel(const IWorldDescriptor& world) override {
        // The suffix has no level, since that is worked out inside the selector. The selector's
        // own call to LoadLevel does not pass through this decorator, so the start is logged once.
        if (cameraPermission_.IsCameraPermissionGranted())
            logger_.LogEventWithSuffix(ScreenEngagement_GoToBrushing, '_' + world.Id());
        selector_.LoadNextLevel(world);
    }
    void LoadWorld(const IWorldDescriptor& world) override {
        // No camera check here, as opening the island starts no level.
        logger_.LogEventWithSuffix(ScreenEngagement_GoToDetailedMap, '_' + world.Id());
        selector_.LoadWorld(world);
    }

private:
    ILevelSelector& selector_;
    Vantrel::ICameraPermission& cameraPermission_;
    WorldMapEventLogger& logger_;
};

} // namespace

void LevelSelectorInstaller(di::Container& container) {
    container.Bind<LevelSelector>().As<ILevelSelector>();
    container.Decorate<ILevelSelector, LevelSelectorAnalyticsDecorator>();
}

} // namespace Zorbel::WorldMap
