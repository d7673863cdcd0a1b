#pragma once

#include "core/worlds/IWorldDescriptor.h"
#include "rewards/missions/MissionMap.h"

namespace di {
class Container;
}
namespace engine {
class Clock;
}
namespace Zorbel {
class ReactiveGameProgress;
}

namespace Zorbel::Rewards {

/// How far a child has got with a mission.
struct MissionCompletion {
    MissionDefinition mission;
    int progression = 0; ///< May exceed the objective; negative for a streak that is not known.

    /// Whether it can be claimed.
    bool IsCompleted() const { return progression >= mission.countObjective; }
    bool NeedsInternet() const { return mission.requireInternet && progression < 0; }
    bool operator==(const MissionCompletion&) const = default;
};

/// The rules of the missions. A mission is current from the claim of the one before it until its own.
class IMissionsProgressComputer {
public:
    using Progress = ReactiveGameProgress;

    virtual ~IMissionsProgressComputer() = default;

    virtual std::vector<MissionDefinition> GetCurrentMissions(const Progress& progress,
                                                              const MissionMap& missionMap) const = 0;
    virtual std::vector<MissionCompletion> GetCurrentMissionsProgression(const Progress& progress,
                                                                         const MissionMap& missionMap,
                                                                         const WorldList& worlds,
                                                                         int currentStreak) const = 0;
    /// Whether a mission can be claimed and none ever was.
    virtual bool HasFirstClaimableMission(const Progress& progress, const MissionMap& missionMap,
                                          const WorldList& worlds, int currentStreak) const = 0;
    /// Records the claim, and neither checks nor pays it. False if it was recorded already.
    virtual bool ClaimMission(Progress& progress, const MissionDefinition& mission) const = 0;
    /// Whether it has been claimed.
    virtual bool IsCompleted(const Progress& progress, const MissionDefinition& mission) const = 0;
    /// Whether its medal has been shown.
    virtual bool IsSeen(const Progress& progress, const MissionDefinition& mission) const = 0;
    virtual void See(Progress& progress, const MissionDefinition& mission) const = 0;
};

/// Holds no state: it all lies in the progress.
class MissionsProgressComputer final : public IMissionsProgressComputer {
public:
    explicit MissionsProgressComputer(const engine::Clock& clock) : clock_(clock) {}

    std::vector<MissionDefinition> GetCurrentMissions(const Progress& progress,
                                                      const MissionMap& missionMap) const override;
    std::vector<MissionCompletion> GetCurrentMissionsProgression(const Progress& progress, const MissionMap& missionMap,
                                                                 const WorldList& worlds,
                                                                 int currentStreak) const override;
    bool HasFirstClaimableMission(const Progress& progress, const MissionMap& missionMap, const WorldList& worlds,
                                  int currentStreak) const override;
    bool ClaimMission(Progress& progress, const MissionDefinition& mission) const override;
    bool IsCompleted(const Progress& progress, const MissionDefinition& mission) const override;
    bool IsSeen(const Progress& progress, const MissionDefinition& mission) const override;
    void See(Progress& progress, const MissionDefinition& mission) const override;

private:
    const engine::Clock& clock_;
};

/// For a scene: the `MissionMap` and the `IMissionsProgressComputer`.
void MissionRulesInstaller(di::Container& container);

} // namespace Zorbel::Rewards
