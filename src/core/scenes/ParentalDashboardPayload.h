#pragma once

#include "core/scenes/ZorbelNavigation.h"
#include "playerdata/profiles/IProfile.h"

namespace Zorbel {

/// What goes with `GoToParentalDashboard` when a child needs a toothbrush: that child, and the scene to return to.
inline di::Installer ParentalDashboardPayload(Vantrel::ProfilePtr profile, ZorbelNavigationScenes origin) {
    return [profile = std::move(profile), origin](di::Container& scene) {
        scene.BindShared(profile);
        scene.BindValue(origin);
    };
}

} // namespace Zorbel
