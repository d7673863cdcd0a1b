/*
 * Carries out the moves of the island screen and logs them on the way. Two state machines are at
 * work: the scene machine leaves for a level or the world map, while the screen machine switches
 * between island and gear inside the scene. The installer wraps the controller in a decorator, so
 * a call first logs its event and then reaches the navigation. IslandOf builds the way back that a
 * level gets in its payload.
 */
#include "worldmap/island/DetailedIslandController.h"

#include "core/brushing/BrushingPayloads.h"
#include "core/scenes/ZorbelNavigation.h"
#include "worldmap/island/DetailedWorldmap.h"
#include "worldmap/masks/MaskSelectionController.h"

namespace Zorbel::WorldMap {
namespace {

using enum DetailedWorldmapAnalyticsEvent;

class DetailedIslandController final : public IDetailedIslandController {
public:
    DetailedIslandController(ZorbelNavigationStateMachine& scenes, DetailedWorldmapStateMachine& screens,
                             const IMaskSelectionController& masks)
        : scenes_(scenes), screens_(screens), masks_(masks) {}

    void LoadLevel(const IWorldDescriptor& world, int level, bool) override {
        // The mask is read at the moment of the call, so it is the choice as it stands when the
        // level starts. The third parameter has no name because it matters to the decorator's log
        // alone.
        scenes_.HandleEvent(
            ZorbelNavigationEvents::GoToBrushing,
            BrushingPayload(
                {.world = world, .level = level, .mask = masks_.SelectedMask().Value(), .back = IslandOf(world)}));
    }
    void GoBackToWorldMap() override { scenes_.HandleEvent(ZorbelNavigationEvents::GoToWorldMap); }
    void GoToSelectYourGear() override { screens_.HandleEvent(DetailedWorldmapEvents::GoToSelectYourGear); }
    void GoBackToDetailedIsland() override { screens_.HandleEvent(DetailedWorldmapEvents::Back); }

private:
    ZorbelNavigationStateMachine& scenes_;
    DetailedWorldmapStateMachine& screens_;
    const IMaskSelectionController& masks_;
};

class DetailedIslandAnalyticsDecorator final : public IDetailedIslandController {
public:
    DetailedIslandAnalyticsDecorator(IDetailedIslandController& controller, DetailedWorldmapEventLogger& logger)
        : controller_(controller), logger_(logger) {}

    void LoadLevel(const IWorldDescriptor& world, int level, bool isCurrent) override {
        // Levels count from 0 in the code and from 1 in this log: the first level of a world X
        // gives _X_1_NEW when it is current and _X_1_REP otherwise.
        logger_.LogEventWithSuffix(ScreenEngagement_GoToBrushing,
                                   QString("_%1_%2_%3").arg(world.Id()).arg(level + 1).arg(isCurrent ? "NEW" : "REP"));
        controller_.LoadLevel(world, level, isCurrent);
    }
    void GoBackToWorldMap() override {
        logger_.LogEvent(ScreenEngagement_GoBackToWorldMap);
        controller_.GoBackToWorldMap();
    }
    void GoToSelectYourGear() override {
        logger_.LogEvent(ScreenEngagement_GoToSelectYourGear);
        controller_.GoToSelectYourGear();
    }
    void GoBackToDetailedIsland() override {
        logger_.LogEvent(ScreenEngagement_GoBackToDetailedIsland);
        controller_.GoBackToDetailedIsland();
    }

private:
    IDetailedIslandController& controller_;
    DetailedWorldmapEventLogger& logger_;
};

} // namespace

SceneReturn IslandOf(const IWorldDescriptor& world) {
    // The lambda holds a reference, so the world must live until the container of the target scene
    // has been filled.
    return {ZorbelNavigationEvents::GoToDetailedWorldmap,
            [&world](di::Container& scene) { scene.BindInstance(world); }};
}

void DetailedIslandControllerInstaller(di::Container& container) {
    container.Bind<DetailedIslandController>().As<IDetailedIslandController>();
    container.Decorate<IDetailedIslandController, DetailedIslandAnalyticsDecorator>();
}

} // namespace Zorbel::WorldMap
