#pragma once

#include "support/Player.h"

namespace Zorbel::Testing {

/// Taps through the five screens of the animated how-to, to whichever scene follows.
inline void WatchTheHowTo(Player& player) {
    for (const QString screen :
         {"GoToBathroom", "PhoneInstallation", "BrushHold", "ToothpasteApplication", "ReadyToBrush"}) {
        player.WaitFor("InteractiveTutorial/" + screen);
        player.Tap("Next");
    }
    player.WaitFor(player.Scene());
}

} // namespace Zorbel::Testing
