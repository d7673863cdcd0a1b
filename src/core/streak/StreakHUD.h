#pragma once

#include "platform/engine/nodes/Blueprint.h"

namespace di {
class Container;
}
namespace engine {
class Node;
}

namespace Zorbel {

/// The id of the `int` that a StreakHUD shows: negative when the backend gave no streak.
inline constexpr char kStreakCount[] = "CommonUI.StreakCount";

/// Opens what lies behind the streak counter. Both blueprints are single-choice popups.
class IStreakHUDController {
public:
    virtual ~IStreakHUDController() = default;

    virtual void DisplayStreakPopup(const engine::Blueprint& popup, engine::Node& owner) = 0;
    virtual void DisplayNoInternetPopup(const engine::Blueprint& popup, engine::Node& owner) = 0;
};

/// StreakHUD.qml does this for itself.
void StreakHUDInstaller(di::Container& container);

} // namespace Zorbel
