#pragma once

#include "support/Player.h"

namespace Zorbel::Testing {

/// From the tutorial's first screen, with the new tutorial on, through the instructions to the face unlock.
inline void ReachTheFaceUnlock(Player& player) {
    player.WaitFor("Tutorial/TutorialSelection");
    player.Tap("StartTutorial");
    for (const QString screen : {"FaceVisibility", "ToothbrushVisibility", "PhonePlacement"}) {
        player.WaitFor("Tutorial/" + screen);
        player.Tap("Next");
    }
    player.WaitFor("Tutorial/FaceUnlock");
}

} // namespace Zorbel::Testing
