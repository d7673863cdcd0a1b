/*
 * Turns a `MissionsSetup` into an installer that binds its values by id; the installer owns the
 * setup, so it can run after the caller has returned.
 */
#include "rewards/missions/MissionsPayload.h"

#include "core/streak/StreakHUD.h"
#include "ui/tooltips/TooltipController.h"

namespace Zorbel::Rewards {

di::Installer MissionsPayload(MissionsSetup setup) {
    return [setup = std::move(setup)](di::Container& container) {
        container.BindValue(setup.worlds).WithId(kMissionWorlds);
        // Injected through the read-only interface, so consumers can watch the flag but not set
        // it.
        container.Bind<rx::ReactiveProperty<bool>>(setup.showTooltips)
            .As<rx::ReadOnlyReactiveProperty<bool>>()
            .WithId(kShowTooltips);
        container.BindValue(setup.streakCount).WithId(kStreakCount);
        container.BindValue(setup.longestStreak).WithId(kLongestStreak);
    };
}

} // namespace Zorbel::Rewards
