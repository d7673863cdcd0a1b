#pragma once

#include "support/Player.h"

namespace Zorbel::Testing {

/// From the timed brushing's first screen to the moment its time starts to run.
inline void StartTimedBrushing(Player& player) {
    player.WaitFor("TimedBrushing/Instructions");
    player.Tap("Next");
    player.WaitFor("TimedBrushing/ToothpasteApplication");
    player.Tap("Next");
    player.WaitFor("TimedBrushing/Brushing");
    player.WaitUntil("the countdown to end", [&] { return !player.Sees("CountDown"); });
}

} // namespace Zorbel::Testing
