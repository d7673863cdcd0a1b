#include "playerdata/progress/ExternalAppDataMerger.h"

#include <QJsonDocument>

namespace Vantrel {

AppData LatestCopyWins(const AppData& server, const AppData& lastSaved, const AppData& /*lastSynced*/) {
    return server.timestamp > lastSaved.timestamp ? server : lastSaved;
}

bool IsJsonObject(const AppData& copy) {
    return QJsonDocument::fromJson(copy.content.toUtf8()).isObject();
}

bool IsSameSave(const AppData& one, const AppData& other) {
    // Qt's documents sort their members, which is just what is wanted here.
    const auto document = [](const AppData& copy) { return QJsonDocument::fromJson(copy.content.toUtf8()); };
    return one.timestamp == other.timestamp && (one.content == other.content || document(one) == document(other));
}

bool ExternalAppDataMerger::HasLocalChanges(const AppData& lastSaved, const AppData& lastSynced) {
    return !IsSameSave(lastSaved, lastSynced);
}

bool ExternalAppDataMerger::RequiresMerge(const AppData& server, const AppData& lastSaved, const AppData& lastSynced) {
    return !IsSameSave(server, lastSynced) && HasLocalChanges(lastSaved, lastSynced);
}

AppData ExternalAppDataMerger::Merge(const AppData& server, const AppData& lastSaved, const AppData& lastSynced) const {
    if (lastSaved.IsEmpty())
        return server;
    if (lastSynced.IsEmpty())
        return lastSaved;
    if (server == lastSaved || lastSaved == lastSynced)
        return server;
    if (server == lastSynced)
        return lastSaved;
    return solver_(server, lastSaved, lastSynced);
}

} // namespace Vantrel
