/*
 * Loads the mission table and copies each key into its row, because `Fields` does not read `name`.
 */
#include "rewards/missions/MissionMap.h"

#include "foundation/tables/TableFile.h"

namespace Zorbel::Rewards {

MissionMap LoadMissionMap() {
    MissionMap missions;
    for (auto [name, mission] : Vantrel::LoadTable<MissionMap>(":/rewards/missions/missions.json")) {
        mission.name = name;
        missions.Add(name, mission);
    }
    return missions;
}

} // namespace Zorbel::Rewards
