/*
 * Steps through the reward scene and the daily reward, tapping past the screens that appear in
 * some runs only.
 */
#include "support/roads/Rewards.h"

namespace Zorbel::Testing {

void WatchRewards(Player& player) {
    player.WaitFor("Reward/Reward", 60);
    player.Tap("SkipDiamonds");
    player.Tap("Gift1");
    // What follows the gift varies, so this waits for leaving it rather than for a screen by name.
    player.WaitUntil("the gift is over", [&] { return player.Screen() != "Gift"; });
    if (player.Screen() == "BrushingStreak")
        player.Tap("Next");
    player.WaitFor("Reward/ShareYourSmile");
}

void PassRewards(Player& player) {
    WatchRewards(player);
    player.Tap("Home");
    player.WaitFor("Home");
}

void CollectDailyReward(Player& player) {
    player.WaitFor("DailyReward");
    if (player.Screen() == "Instructions")
        player.Tap("Next");
    player.Tap("Ok");
    player.WaitFor("WorldMap");
}

} // namespace Zorbel::Testing
