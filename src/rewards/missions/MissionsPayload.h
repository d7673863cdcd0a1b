#pragma once

#include "core/worlds/IWorldDescriptor.h"
#include "platform/di/Container.h"

namespace Zorbel::Rewards {

/// The id of the optional `int` that the streak popup shows as the record.
inline constexpr char kLongestStreak[] = "CommonUI.LongestStreak";

/// The id of the `WorldList` in the missions scene.
inline constexpr char kMissionWorlds[] = "Missions.Worlds";

/// What the world map knows and the missions need.
struct MissionsSetup {
    WorldList worlds;
    /// Whether the very first mission waits to be claimed.
    bool showTooltips = false;
    /// Negative when it could not be fetched; 0 until it has come.
    int streakCount = 0;
    int longestStreak = 0;
};

/// The extra bindings of `GoToMissions`.
di::Installer MissionsPayload(MissionsSetup setup);

} // namespace Zorbel::Rewards
