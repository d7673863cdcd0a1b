/*
 * Opens the parental dashboard and gets through the multiplication that guards it.
 */
#include "support/roads/Dashboard.h"

#include "support/Player.h"
#include "support/roads/Gate.h"

namespace Zorbel::Testing {

void OpenDashboard(Player& player) {
    player.JumpTo(ZorbelNavigationScenes::ParentalDashboard);
    PassDashboardGate(player);
}

void PassDashboardGate(Player& player) {
    player.WaitFor("ParentalDashboard/MathChallenge");
    SolveGate(player);
    // Waits for whichever screen the player reports once the answer is in.
    player.WaitFor("ParentalDashboard/" + player.Screen());
    if (player.Sees("RemindersProposal"))
        player.Tap("PopupSecondary");
}

} // namespace Zorbel::Testing
