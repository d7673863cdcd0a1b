/*
 * Tells for one world how far the child has come, by passing its fixed world and progress to the
 * shared rules; nothing is cached here, so answers follow the progress.
 */
#pragma once

#include "core/worlds/WorldProgressComputer.h"

namespace Zorbel::WorldMap {

DATA_ENUM(LevelState, Completed, Current, Locked);

/// Where the playing child stands in one world.
class LevelPathController {
public:
    LevelPathController(const IWorldDescriptor& world, const ReactiveGameProgress& progress,
                        const IWorldProgressComputer& worldRules)
        : world_(world), progress_(progress), worldRules_(worldRules) {}

    LevelState ComputeLevelState(int level) const {
        // With level 3 next, levels 0 to 2 are completed, 3 is current and 4 is locked. The world
        // check is needed because in a finished world the next level is still the last one, which
        // would otherwise show as current.
        if (HasCompletedWorld(progress_, world_) || level < ComputeNextLevel())
            return LevelState::Completed;
        return level == ComputeNextLevel() ? LevelState::Current : LevelState::Locked;
    }
    int ComputeLevelStars(int level) const { return worldRules_.ComputeLevelStars(progress_, world_, level); }
    /// The last level once all are completed.
    int ComputeNextLevel() const { return worldRules_.ComputeNextLevel(progress_, world_); }
    WorldStars ComputeWorldStars() const { return worldRules_.ComputeWorldStars(progress_, world_); }

private:
    const IWorldDescriptor& world_;
    const ReactiveGameProgress& progress_;
    const IWorldProgressComputer& worldRules_;
};

} // namespace Zorbel::WorldMap
