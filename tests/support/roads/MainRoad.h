#pragma once

#include "support/roads/Brushing.h"
#include "support/roads/Rewards.h"
#include "support/roads/WorldMap.h"

namespace Zorbel::Testing {

/// From Home, over the map and the first island, through a brushing and its rewards, back to Home.
inline void PlayLevel(Player& player, int level) {
    PlayToTheMap(player);
    OpenIsland(player, "Bathroom");
    StartLevel(player, level);
    BrushToTheEnd(player);
    PassRewards(player);
}

} // namespace Zorbel::Testing
