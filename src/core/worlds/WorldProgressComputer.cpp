/*
 * Works out from the stored progress where the player stands, how many stars are earned and which
 * worlds are open, and makes the changes that follow. A world is unlocked when it has a record,
 * even an empty one, and its completed levels are the entries of that record, counted from the
 * first. Positions are found by walking the world list in order, so the order matters, while the
 * records are keyed by world name. Changes to levels go through `Edit`, which creates a missing
 * record first.
 */
#include "core/worlds/WorldProgressComputer.h"

#include "core/worlds/Iterators.h"

namespace Zorbel {
namespace {

const WorldProgress* Find(const ReactiveGameProgress& progress, const IWorldDescriptor& world) {
    return progress.progression.Find(GetProgressionKey(world));
}

// Counts entries, not stars: a level recorded with 0 stars is completed too.
int CompletedLevels(const ReactiveGameProgress& progress, const IWorldDescriptor& world) {
    const WorldProgress* played = Find(progress, world);
    return played ? static_cast<int>(played->levels.size()) : 0;
}

bool CanUnlockWorldWithStars(const IWorldDescriptor& world, int totalStars) {
    return totalStars >= world.StarsToUnlock();
}

/// The start of the last world after `position` that `qualifies`, or `position`.
ProgressionPosition Furthest(ProgressionPosition position, const WorldList& worlds, auto qualifies) {
    // Searching from the back finds the furthest world first. From {1, 4}, if worlds 2 and 3
    // qualify, the answer is {3, 0}. The world of `position` itself is not tried, so its level is
    // kept.
    for (int index = static_cast<int>(worlds.size()) - 1; index > position.worldIndex; --index) {
        if (qualifies(*worlds[index]))
            return {index, 0};
    }
    return position;
}

class WorldProgressComputer final : public IWorldProgressComputer {
public:
    std::optional<ProgressionPosition> LastPlayedProgressionPosition(const Progress& progress,
                                                                     const WorldList& worlds) const override {
        // Until the first level of the first world is done, nothing counts as played, even if a
        // later world has records. An empty list throws at `at(0)`.
        if (!HasCompletedLevel(progress, *worlds.at(0), 0))
            return std::nullopt;
        ProgressionPosition last;
        for (int index = 0; index < std::ssize(worlds); ++index) {
            // A record may hold more levels than the world has: 7 entries in a world of 5 levels
            // give level index 4. A later world replaces an earlier one, so the last in the list
            // wins, not the most recently played.
            const int completed = std::min(CompletedLevels(progress, *worlds[index]), worlds[index]->LevelCount());
            if (completed > 0)
                last = {index, completed - 1};
        }
        return last;
    }

    bool HasCompletedLevel(const Progress& progress, const World& world, int levelIndex) const override {
        return levelIndex >= 0 && levelIndex < CompletedLevels(progress, world);
    }

    // Goes on in list order without asking for stars: after the last level of world 0 comes {1,
    // 0}. With nothing played it is {0, 0}, and after the very last level it stays there.
    ProgressionPosition NextLevelPosition(const Progress& progress, const WorldList& worlds) const override {
        const auto last = LastPlayedProgressionPosition(progress, worlds);
        if (!last)
            return {};
        ProgressionIterator iterator(*last, worlds);
        if (iterator.HasNext())
            iterator.Next();
        return iterator.Position();
    }

    // Jumps ahead to the furthest world that the stars suffice for but that has no record yet;
    // otherwise it is the plain next level.
    ProgressionPosition NextProgressionPosition(const Progress& progress, const WorldList& worlds) const override {
        const int stars = ComputeTotalStars(progress, worlds);
        return Furthest(NextLevelPosition(progress, worlds), worlds, [&](const World& world) {
            return CanUnlockWorldWithStars(world, stars) && !HasUnlockedWorld(progress, world);
        });
    }

    // Unlike `NextProgressionPosition`, this starts from the last completed level and also accepts
    // worlds that already have a record.
    ProgressionPosition LastUnlockedPosition(const Progress& progress, const WorldList& worlds) const override {
        const int stars = ComputeTotalStars(progress, worlds);
        return Furthest(LastPlayedProgressionPosition(progress, worlds).value_or(ProgressionPosition{}), worlds,
                        [stars](const World& world) { return CanUnlockWorldWithStars(world, stars); });
    }

    int ComputeNextLevel(const Progress& progress, const World& world) const override {
        // Completed levels are counted from 1 and positions from 0, so the count is itself the
        // next index. With 15 of 15 done it stays at 14, and a world without levels gives 0.
        return std::min(CompletedLevels(progress, world), std::max(world.LevelCount() - 1, 0));
    }

    bool HasCompletedLastLevel(const Progress& progress, const WorldList& worlds) const override {
        return !worlds.empty() && HasCompletedLevel(progress, *worlds.back(), worlds.back()->LevelCount() - 1);
    }

    int ComputeLevelStars(const Progress& progress, const World& world, int levelId) const override {
        // `HasCompletedLevel` proves that the record exists and the index lies inside it, so
        // neither is checked again.
        return HasCompletedLevel(progress, world, levelId) ? Find(progress, world)->levels[levelId].stars : 0;
    }

    WorldStars ComputeWorldStars(const Progress& progress, const World& world) const override {
        const WorldProgress* played = Find(progress, world);
        return {.earned = played ? played->Stars() : 0, .maximum = world.LevelCount() * kStarsPerLevel};
    }

    int ComputeTotalStars(const Progress& progress, const WorldList& worlds) const override {
        int stars = 0;
        for (const World* world : worlds)
            stars += ComputeWorldStars(progress, *world).earned;
        return stars;
    }

    bool HasUnlockedWorld(const Progress& progress, const World& world) const override {
        return Find(progress, world) != nullptr;
    }

    void UpdateLevelStars(Progress& progress, const World& world, int levelId, int stars) const override {
        Edit(progress, world, [=](auto& levels) { Record(levels, levelId, stars); });
    }

    void UnlockWorld(Progress& progress, const World& world) const override {
        // The check keeps an existing record and its levels from being touched.
        if (!HasUnlockedWorld(progress, world))
            progress.progression.Add(GetProgressionKey(world), {});
    }

    void UnlockWorldsWithStars(Progress& progress, const WorldList& worlds, int currentIndex) const override {
        // One total is enough for the whole loop, since a new record is empty and adds no stars.
        const int stars = ComputeTotalStars(progress, worlds);
        for (int index = 0; index < std::ssize(worlds); ++index) {
            if (index != currentIndex && CanUnlockWorldWithStars(*worlds[index], stars))
                UnlockWorld(progress, *worlds[index]);
        }
    }

    void CompleteNextLevel(Progress& progress, const WorldList& worlds) const override {
        const ProgressionPosition next = NextLevelPosition(progress, worlds);
        UpdateLevelStars(progress, *worlds.at(next.worldIndex), next.levelIndex, kStarsPerLevel);
    }

    // Takes away one level only. The record stays, so the world remains unlocked even when no
    // level is left in it.
    void LockLastLevelPlayed(Progress& progress, const WorldList& worlds) const override {
        if (const auto last = LastPlayedProgressionPosition(progress, worlds)) {
            Edit(progress, *worlds[last->worldIndex],
                 [&last](auto& levels) { levels.erase(levels.begin() + last->levelIndex); });
        }
    }

    void UnlockAll(Progress& progress, const WorldList& worlds) const override {
        for (const World* world : worlds) {
            Edit(progress, *world, [world](auto& levels) {
                for (int level = 0; level < world->LevelCount(); ++level)
                    Record(levels, level, kStarsPerLevel);
            });
        }
    }

private:
    /// Unlocks the world and changes its levels in one save.
    void Edit(Progress& progress, const World& world, auto change) const {
        // Must come first: it makes sure that `Find` on the next line is not null.
        UnlockWorld(progress, world);
        // `change` works on a copy, which reaches the progress only through `Set`.
        WorldProgress record = *Find(progress, world);
        change(record.levels);
        progress.progression.Set(GetProgressionKey(world), std::move(record));
    }

    static void Record(std::vector<LevelProgress>& levels, int levelId, int stars) {
        // Recording level 4 in a list of 2 makes it 5 long, so levels 2 and 3 then count as
        // completed as well.
        if (levelId >= std::ssize(levels))
            levels.resize(levelId + 1);
        // A worse result does not lower the stars, and a number above the maximum is ignored,
        // though the level still counts as completed.
        if (stars <= kStarsPerLevel && stars > levels.at(levelId).stars)
            levels[levelId].stars = stars;
    }
};

} // namespace

QString GetProgressionKey(const IWorldDescriptor& world) {
    return data::EnumName(world.World());
}

bool HasCompletedWorld(const ReactiveGameProgress& progress, const IWorldDescriptor& world) {
    // Without the first check, a locked world with no levels would pass as completed, 0 being
    // equal to 0.
    return Find(progress, world) && CompletedLevels(progress, world) == world.LevelCount();
}

std::unique_ptr<IWorldProgressComputer> MakeWorldProgressComputer() {
    return std::make_unique<WorldProgressComputer>();
}

} // namespace Zorbel
