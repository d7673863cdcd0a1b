#pragma once

#include "support/Player.h"

namespace Zorbel::Testing {

/// From the score screen: watches it, skips the count-up, opens a gift and passes the streak if that is shown. It ends
/// on the screen with the buttons "Home" and "Photobooth".
void WatchRewards(Player& player);
/// The same, and on to Home.
void PassRewards(Player& player);

/// From the daily reward, with or without its instructions, to the world map.
void CollectDailyReward(Player& player);

} // namespace Zorbel::Testing
