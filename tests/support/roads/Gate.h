#pragma once

namespace Zorbel::Testing {

class Player;

/// Reads the parental gate's question and taps in the answer, or one that is off by one.
void SolveGate(Player& player);
void FailGate(Player& player);

} // namespace Zorbel::Testing
