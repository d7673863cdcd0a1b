#include "core/scenes/ZorbelNavigation.h"

#include <stdexcept>

namespace Zorbel {

bool LeaveForHome(ZorbelNavigationStateMachine& scenes) {
    try {
        return scenes.ForceEvent(ZorbelNavigationEvents::GoToHome);
    } catch (const std::out_of_range&) {
        return false; // It has no way home.
    }
}

} // namespace Zorbel
