/*
 * Works out from the game progress which missions are open and how far each has come, and records
 * claims and views. Counts are not stored for each mission but computed afresh from brushings,
 * levels, starfishes and masks. Completed means claimed here: `IsCompleted` looks for the
 * mission's name among the stored claims, while reaching the objective is judged by
 * `MissionCompletion`. A claim is also what opens the next mission of a chain.
 */
#include "rewards/missions/MissionsProgressComputer.h"

#include "core/worlds/WorldProgressComputer.h"
#include "platform/di/Container.h"
#include "platform/engine/time/Clock.h"

namespace Zorbel::Rewards {
namespace {

// A world missing from the list counts as not completed; the test against `end` must come before
// the dereference.
bool IsWorldCompleted(const ReactiveGameProgress& progress, const WorldList& worlds, WorldEnum target) {
    const auto world = std::ranges::find(worlds, target, &IWorldDescriptor::World);
    return world != worlds.end() && HasCompletedWorld(progress, **world);
}

// Only levels with exactly `kStarsPerLevel` stars count, across all worlds; one with fewer adds
// nothing.
int CountPerfectLevels(const ReactiveGameProgress& progress) {
    int count = 0;
    for (const auto& [key, world] : progress.progression)
        count += static_cast<int>(std::ranges::count(world.levels, kStarsPerLevel, &LevelProgress::stars));
    return count;
}

int CountStarfishes(const ReactiveGameProgress& progress) {
    int count = 0;
    for (const auto& [key, found] : progress.starfishes)
        count += Count(found);
    return count;
}

// World completion gives just 0 or 1, which suits the default objective of 1. The streak is passed
// through unchanged, even when it is negative.
int Progression(const ReactiveGameProgress& progress, const MissionDefinition& mission, const WorldList& worlds,
                int currentStreak) {
    switch (mission.category) {
    case MissionCategory::BrushCount: return progress.brushCount.Value();
    case MissionCategory::WorldCompletion: return IsWorldCompleted(progress, worlds, mission.targetWorld) ? 1 : 0;
    case MissionCategory::StreakReached: return currentStreak;
    case MissionCategory::LevelsCompletion: return CountPerfectLevels(progress);
    case MissionCategory::StarfishesFound: return CountStarfishes(progress);
    case MissionCategory::MasksBought: return progress.shopUnlockedMasks.Count();
    case MissionCategory::PictureCount: return progress.picturedMasks.Count();
    }
    // Reached only by a value that is none of the categories above.
    return 0;
}

// Looks one step back: if B names A as its previous mission, B opens once A has been claimed, not
// as soon as A reaches its objective.
bool IsUnlocked(const ReactiveGameProgress& progress, const MissionDefinition& mission) {
    return mission.previousMission == mission.name ||
           progress.completedMissions.ContainsKey(data::EnumName(mission.previousMission));
}

} // namespace

// Keeps the order of the table. In a chain of A, B and C with only A claimed, it returns B: A is
// done, and C still waits for B.
std::vector<MissionDefinition> MissionsProgressComputer::GetCurrentMissions(const Progress& progress,
                                                                            const MissionMap& missionMap) const {
    std::vector<MissionDefinition> current;
    for (const auto& [name, mission] : missionMap) {
        if (!IsCompleted(progress, mission) && IsUnlocked(progress, mission))
            current.push_back(mission);
    }
    return current;
}

std::vector<MissionCompletion> MissionsProgressComputer::GetCurrentMissionsProgression(const Progress& progress,
                                                                                       const MissionMap& missionMap,
                                                                                       const WorldList& worlds,
                                                                                       int currentStreak) const {
    std::vector<MissionCompletion> completions;
    for (const MissionDefinition& mission : GetCurrentMissions(progress, missionMap))
        completions.push_back({mission, Progression(progress, mission, worlds, currentStreak)});
    return completions;
}

// The cheap test for an empty list of claims comes first and spares the counting once anything has
// been claimed.
bool MissionsProgressComputer::HasFirstClaimableMission(const Progress& progress, const MissionMap& missionMap,
                                                        const WorldList& worlds, int currentStreak) const {
    return progress.completedMissions.IsEmpty() &&
           std::ranges::any_of(GetCurrentMissionsProgression(progress, missionMap, worlds, currentStreak),
                               &MissionCompletion::IsCompleted);
}

// The caller must make sure that the objective has been reached. A repeated claim returns false
// and keeps the first record with its reward and time.
bool MissionsProgressComputer::ClaimMission(Progress& progress, const MissionDefinition& mission) const {
    if (IsCompleted(progress, mission))
        return false;
    // The time is stored with its offset from UTC, so a claim made at 20:00, two hours ahead of
    // UTC, still reads 20:00 after a move to another time zone.
    const QDateTime now = clock_.Now();
    progress.completedMissions.Add(mission.NameId(), {mission.reward, now.toOffsetFromUtc(now.offsetFromUtc())});
    return true;
}

bool MissionsProgressComputer::IsCompleted(const Progress& progress, const MissionDefinition& mission) const {
    return progress.completedMissions.ContainsKey(mission.NameId());
}

bool MissionsProgressComputer::IsSeen(const Progress& progress, const MissionDefinition& mission) const {
    return progress.seenCompletedMissions.Contains(mission.NameId());
}

// Repeated calls add nothing, so a name is entered only once.
void MissionsProgressComputer::See(Progress& progress, const MissionDefinition& mission) const {
    if (!IsSeen(progress, mission))
        progress.seenCompletedMissions.Add(mission.NameId());
}

void MissionRulesInstaller(di::Container& container) {
    // The table is read once, during installation, and bound as a value.
    container.BindValue(LoadMissionMap());
    container.Bind<MissionsProgressComputer>().As<IMissionsProgressComputer>();
}

} // namespace Zorbel::Rewards
