#pragma once

#include "support/Player.h"

namespace Zorbel::Testing {

/// From whichever screen the camera brushing opens with, to the moment its time starts to run.
void StartBrushing(Player& player);

/// From any of its screens before the last: brushes perfectly, spits if asked, and waits for the reward scene.
void BrushToTheEnd(Player& player);

/// While brushing: leaves for the home menu through the pause menu.
void QuitBrushing(Player& player);

} // namespace Zorbel::Testing
