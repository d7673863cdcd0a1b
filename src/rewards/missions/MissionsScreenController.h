#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "rewards/missions/MissionsProgressComputer.h"

namespace Zorbel::Rewards {

/// The list of current missions, and claiming them.
class IMissionsScreenController {
public:
    virtual ~IMissionsScreenController() = default;

    virtual const rx::ReadOnlyReactiveProperty<std::vector<MissionCompletion>>& CurrentMissions() const = 0;
    /// Asks for the popup that explains why a mission needs the internet.
    virtual rx::Observable<> ShowPopup() const = 0;

    /// Pays the reward. False, and nothing is paid, if it had been claimed before.
    virtual bool ClaimMission(const MissionDefinition& mission) = 0;
    virtual void ShowNoInternetPopup() = 0;
};

/// Binds the `IMissionsScreenController`, with its analytics.
void MissionsScreenInstaller(di::Container& container);

} // namespace Zorbel::Rewards
