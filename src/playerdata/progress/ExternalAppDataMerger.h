#pragma once

#include "playerdata/progress/AppData.h"

#include <functional>

namespace Vantrel {

/// Combines the backend's copy and this device's when both have changed since `lastSynced`, their common ancestor.
using ExternalAppDataConflictSolver =
    std::function<AppData(const AppData& server, const AppData& lastSaved, const AppData& lastSynced)>;

/// The solver for a game that binds none: the later copy, this device's on a tie.
AppData LatestCopyWins(const AppData& server, const AppData& lastSaved, const AppData& lastSynced);

/// Whether the game can read a copy. One that it cannot, or that has lost a value, never takes the place of one that
/// it can, and nothing made from it is kept or sent.
using ExternalAppDataReader = std::function<bool(const AppData& copy)>;

/// The reader for a game that binds none: any JSON object.
bool IsJsonObject(const AppData& copy);

/// Whether `server` holds all that `local` holds of what never shrinks. Only then may `local`, unchanged since the
/// device last took the backend's copy, give way to `server`: a copy that lacks some of it replaced another device's
/// upload, or came late, and the two are merged instead.
using ExternalAppDataCoverage = std::function<bool(const AppData& server, const AppData& local)>;

/// The coverage for a game that binds none: any copy.
bool CoversAnything(const AppData& server, const AppData& local);

/// Whether two copies are one and the same save. Time alone cannot tell, for it is kept in whole seconds; and a trip
/// to the backend may change the version and the order of members.
bool IsSameSave(const AppData& one, const AppData& other);
/// A short text that two copies share exactly when they are the same save.
QString SaveDigest(const AppData& copy);

/// The three-way merge of a profile's document. It only chooses a copy, or leaves it to the solver.
class ExternalAppDataMerger {
public:
    ExternalAppDataMerger(const ExternalAppDataConflictSolver& solver, const ExternalAppDataReader& reader,
                          const ExternalAppDataCoverage& coverage)
        : solver_(solver), reader_(reader), coverage_(coverage) {}

    /// True for a missing copy, which holds nothing to misread.
    bool CanRead(const AppData& copy) const { return copy.IsEmpty() || reader_(copy); }
    bool Covers(const AppData& server, const AppData& local) const { return coverage_(server, local); }

    static bool HasLocalChanges(const AppData& lastSaved, const AppData& lastSynced);
    /// Whether both sides have changed.
    static bool RequiresMerge(const AppData& server, const AppData& lastSaved, const AppData& lastSynced);
    AppData Merge(const AppData& server, const AppData& lastSaved, const AppData& lastSynced) const;
    /// Leaves the merge to the solver, whichever side has changed.
    AppData Solve(const AppData& server, const AppData& lastSaved, const AppData& lastSynced) const {
        return solver_(server, lastSaved, lastSynced);
    }

private:
    ExternalAppDataConflictSolver solver_;
    ExternalAppDataReader reader_;
    ExternalAppDataCoverage coverage_;
};

} // namespace Vantrel
