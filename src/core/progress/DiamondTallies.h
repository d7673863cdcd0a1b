#pragma once

#include "core/progress/GameProgress.h"

namespace Zorbel {

/// `number`, within what a tally may hold (`kLargestTally`).
qint64 BoundedTally(qint64 number);

/// What the tallies come to: what came before them, was refunded or forgiven, what each install earned less what it
/// spent, and the price of an item, or less the reward of a mission, once for each install past the first that counted
/// it. Null for a document without tallies.
std::optional<qint64> DiamondBalance(const GameProgress& progress);

/// Each install's larger tally, and the larger of what came before and of what was forgiven.
DiamondTallies MergeTallies(const DiamondTallies& first, const DiamondTallies& second);

/// What the tallies come to before anything is forgiven; `diamonds` for a document without them.
qint64 UnforgivenBalance(const GameProgress& progress);

/// Sets `diamonds` to what the tallies come to, forgiving what two installs spent of the same diamonds at once.
void SettleDiamonds(GameProgress& progress);

/// Gives `changed` the tallies of `previous`, the copy that it was changed from on this device, with what changed
/// counted to `install`: diamonds earned or spent, items bought, missions claimed, brushings. A copy without tallies
/// gets them, with its diamonds and its brushings as what came before.
void CountChange(GameProgress& changed, const GameProgress& previous, const QString& install);

/// Each install's larger count, and the larger of what came before.
BrushTallies MergeTallies(const BrushTallies& first, const BrushTallies& second);

/// What came before and what every install counted.
qint64 BrushingsCounted(const BrushTallies& tallies);

} // namespace Zorbel
