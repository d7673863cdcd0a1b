/*
 * Fills the world islands with their id and stars and turns taps into calls on the level selector:
 * a tap on the island opens its screen, the play button its next level.
 */
#include "worldmap/map/IslandPresenters.h"

#include "core/animation/PlayAndWait.h"
#include "worldmap/map/LevelSelector.h"
#include "worldmap/map/WorldMapController.h"

namespace Zorbel::WorldMap {

ZORBEL_QML_TYPE(MapIslandPresenter);
ZORBEL_QML_TYPE(WorldPresenter);
ZORBEL_QML_TYPE(LevelTrigger);

void MapIslandPresenter::Unveil(std::function<void()> then) {
    PlayAndWait(unveilAnimator(), "Unveil").Subscribe(Life(), [this, then = std::move(then)] {
        // The lock changes after the animation, so the island does not count as unlocked while it
        // still plays. The subscription is bound to Life(), so the callback depends on the island
        // still being there.
        DisplayIfLocked(WorldMapItemState::Unlocked);
        if (then)
            then();
    });
}

void WorldPresenter::Created() {
    const WorldStars stars = map_->WorldStarsCompletion(*world_);
    worldId.Set(world_->Id());
    starsToUnlock.Set(world_->StarsToUnlock());
    earnedStars.Set(stars.earned);
    totalStars.Set(stars.maximum);
    On(&MapIslandPresenter::clicked, [this] { levelSelector_->LoadWorld(*world_); });
}

void WorldPresenter::Play() {
    levelSelector_->LoadNextLevel(*world_);
}

void LevelTrigger::Created() {
    On(&LevelTrigger::clicked, [this] { levelSelector_->LoadLevel(*world_, level()); });
}

} // namespace Zorbel::WorldMap
