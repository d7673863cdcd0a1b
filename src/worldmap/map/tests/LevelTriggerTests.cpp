/*
 * Shows a level trigger against a recording selector and checks that two clicks start the same
 * level of the bound world twice.
 */
#include "core/worlds/WorldDescriptor.h"
#include "foundation/localization/tests/LocalizedStage.h"
#include "worldmap/map/IslandPresenters.h"
#include "worldmap/map/LevelSelector.h"

namespace Zorbel::WorldMap {
namespace {

// Records the world's address, so the comparison proves that the very world bound below was passed
// on. The two other calls fail the test without stopping it.
struct Selector : ILevelSelector {
    void LoadLevel(const IWorldDescriptor& world, int level) override { started.emplace_back(&world, level); }
    void LoadNextLevel(const IWorldDescriptor&) override { ADD_FAILURE() << "a trigger starts its own level"; }
    void LoadWorld(const IWorldDescriptor&) override { ADD_FAILURE() << "a trigger opens no island"; }

    std::vector<std::pair<const IWorldDescriptor*, int>> started;
};

using LevelTriggerTest = Vantrel::LocalizedStage;

TEST_F(LevelTriggerTest, StartsItsOwnLevelOfItsWorldAtEachClick) {
    WorldDescriptor world;
    Selector selector;
    // Both bindings come before `Show`, so they are there for the trigger when it is made.
    container.BindInstance<IWorldDescriptor>(world);
    container.BindInstance<ILevelSelector>(selector);
    auto& trigger = Show<LevelTrigger>("worldmap/map/tests/Trigger.qml");
    Step();
    Q_EMIT trigger.clicked();
    Q_EMIT trigger.clicked();
    using Start = std::pair<const IWorldDescriptor*, int>;
    EXPECT_EQ(selector.started, (std::vector<Start>{{&world, 2}, {&world, 2}}));
}

} // namespace
} // namespace Zorbel::WorldMap
