#pragma once

#include "playerdata/progress/AppData.h"

#include <functional>

namespace Vantrel {

/// Combines the backend's copy and this device's when both have changed since `lastSynced`, their common ancestor.
using ExternalAppDataConflictSolver =
    std::function<AppData(const AppData& server, const AppData& lastSaved, const AppData& lastSynced)>;

/// The solver for a game that binds none: the later copy, this device's on a tie.
AppData LatestCopyWins(const AppData& server, const AppData& lastSaved, const AppData& lastSynced);

/// Whether two copies are one and the same save. Time alone cannot tell, for it is kept in whole seconds; and a trip
/// to the backend may change the version and the order of members.
bool IsSameSave(const AppData& one, const AppData& other);

/// The three-way merge of a profile's document. It only chooses a copy, or leaves it to the solver.
class ExternalAppDataMerger {
public:
    explicit ExternalAppDataMerger(const ExternalAppDataConflictSolver& solver) : solver_(solver) {}

    static bool HasLocalChanges(const AppData& lastSaved, const AppData& lastSynced);
    /// Whether both sides have changed.
    static bool RequiresMerge(const AppData& server, const AppData& lastSaved, const AppData& lastSynced);
    AppData Merge(const AppData& server, const AppData& lastSaved, const AppData& lastSynced) const;

private:
    ExternalAppDataConflictSolver solver_;
};

} // namespace Vantrel
