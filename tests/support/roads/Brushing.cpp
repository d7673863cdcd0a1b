/*
 * Takes a player through a camera brushing by waiting for screens and tapping what they offer.
 */
#include "support/roads/Brushing.h"

namespace Zorbel::Testing {

void StartBrushing(Player& player) {
    player.WaitFor("Brushing");
    if (player.Screen() == "ToothpasteApplication")
        player.Tap("Next");
    player.WaitFor("Brushing/BrushingActivity");
    player.WaitUntil("the countdown to end", [&] { return !player.Sees("CountDown"); });
}

void BrushToTheEnd(Player& player) {
    constexpr int kLongestBrushing = 330;

    StartBrushing(player);
    // Looks for the spit button after each Wait(1), at most 330 times, and stops early once the
    // brushing screen is gone.
    for (int second = 0; second < kLongestBrushing && player.Screen() == "BrushingActivity"; ++second) {
        player.Wait(1);
        if (player.Sees("SpitDone"))
            player.Tap("SpitDone");
    }
    player.WaitFor("Reward");
}

void QuitBrushing(Player& player) {
    player.Tap("Pause");
    player.Tap("Home");
    player.Tap("ConfirmExit");
}

} // namespace Zorbel::Testing
