#pragma once

#include "core/progress/GameProgress.h"

namespace Vantrel {
struct AppData;
}

/// The three-way merge of a child's progress, when it has changed both here and on the backend since `lastSynced`.
/// Gains of both sides add up, and what both sides bought or claimed is paid once.
namespace Zorbel::GameProgressConflictSolver {

struct GameProgressAppData {
    QDateTime timestamp;
    GameProgress progress;
};

GameProgress Merge(const GameProgressAppData& server, const GameProgressAppData& lastSaved,
                   const GameProgress& lastSynced);

/// `Merge` for stored copies. The result is a local save made at `now`.
Vantrel::AppData Solve(const Vantrel::AppData& lastServer, const Vantrel::AppData& lastSaved,
                       const Vantrel::AppData& lastSynced, const QDateTime& now);

} // namespace Zorbel::GameProgressConflictSolver
