#pragma once

namespace Zorbel::Testing {

class Player;

/// From wherever a logged-in player is: goes straight to the dashboard and does `PassDashboardGate`.
void OpenDashboard(Player& player);
/// Waits for the gate, solves it, declines the reminders if they are proposed, and ends on the list of children.
void PassDashboardGate(Player& player);

} // namespace Zorbel::Testing
