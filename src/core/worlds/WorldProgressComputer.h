#pragma once

#include "core/progress/ReactiveGameProgress.h"
#include "core/worlds/IWorldDescriptor.h"
#include "core/worlds/ProgressionPosition.h"

#include <memory>

namespace Zorbel {

struct WorldStars {
    int earned = 0;
    int maximum = 0;

    bool operator==(const WorldStars&) const = default;
};

/// The world's key in `progression` and `starfishes`.
QString GetProgressionKey(const IWorldDescriptor& world);
bool HasCompletedWorld(const ReactiveGameProgress& progress, const IWorldDescriptor& world);

/// The rules by which a child moves through levels and worlds. A level that was played is completed, even without a
/// star. `worlds` is the loaded list, which must not be empty.
class IWorldProgressComputer {
public:
    using Progress = ReactiveGameProgress;
    using World = IWorldDescriptor;

    virtual ~IWorldProgressComputer() = default;

    /// The furthest completed level; absent until the very first one is completed.
    virtual std::optional<ProgressionPosition> LastPlayedProgressionPosition(const Progress& progress,
                                                                             const WorldList& worlds) const = 0;
    virtual bool HasCompletedLevel(const Progress& progress, const World& world, int levelIndex) const = 0;
    /// The level after the last played one, or the final level.
    virtual ProgressionPosition NextLevelPosition(const Progress& progress, const WorldList& worlds) const = 0;
    /// The start of the furthest world that the stars open but that is still locked, else the next level.
    virtual ProgressionPosition NextProgressionPosition(const Progress& progress, const WorldList& worlds) const = 0;
    /// The start of the furthest world that the stars reach, else the last played level.
    virtual ProgressionPosition LastUnlockedPosition(const Progress& progress, const WorldList& worlds) const = 0;
    /// The world's first level that is not completed, or its last.
    virtual int ComputeNextLevel(const Progress& progress, const World& world) const = 0;
    virtual bool HasCompletedLastLevel(const Progress& progress, const WorldList& worlds) const = 0;
    virtual int ComputeLevelStars(const Progress& progress, const World& world, int levelId) const = 0;
    virtual WorldStars ComputeWorldStars(const Progress& progress, const World& world) const = 0;
    virtual int ComputeTotalStars(const Progress& progress, const WorldList& worlds) const = 0;
    virtual bool HasUnlockedWorld(const Progress& progress, const World& world) const = 0;

    /// Completes the level and every one before it in its world. Stars never fall; more than three are ignored.
    virtual void UpdateLevelStars(Progress& progress, const World& world, int levelId, int stars) const = 0;
    virtual void UnlockWorld(Progress& progress, const World& world) const = 0;
    /// Unlocks every world that the stars open, but for the one at `currentIndex`.
    virtual void UnlockWorldsWithStars(Progress& progress, const WorldList& worlds, int currentIndex) const = 0;
    virtual void CompleteNextLevel(Progress& progress, const WorldList& worlds) const = 0;
    virtual void LockLastLevelPlayed(Progress& progress, const WorldList& worlds) const = 0;
    virtual void UnlockAll(Progress& progress, const WorldList& worlds) const = 0;
};

std::unique_ptr<IWorldProgressComputer> MakeWorldProgressComputer();

} // namespace Zorbel
