/*
 * Compares the copies of a profile's document and picks the one to keep. Merge settles what
 * follows from the three copies alone and hands the rest to the solver it was given. IsSameSave
 * and SaveDigest share one notion of sameness, time and JSON content without the version, and must
 * change together.
 */
#include "playerdata/progress/ExternalAppDataMerger.h"

#include <QCryptographicHash>
#include <QJsonDocument>

namespace Vantrel {

AppData LatestCopyWins(const AppData& server, const AppData& lastSaved, const AppData& /*lastSynced*/) {
    return server.timestamp > lastSaved.timestamp ? server : lastSaved;
}

bool IsJsonObject(const AppData& copy) {
    return QJsonDocument::fromJson(copy.content.toUtf8()).isObject();
}

bool CoversAnything(const AppData& /*server*/, const AppData& /*local*/) {
    return true;
}

bool IsSameSave(const AppData& one, const AppData& other) {
    // Qt's documents sort their members, which is just what is wanted here.
    const auto document = [](const AppData& copy) { return QJsonDocument::fromJson(copy.content.toUtf8()); };
    return one.timestamp == other.timestamp && (one.content == other.content || document(one) == document(other));
}

QString SaveDigest(const AppData& copy) {
    const QJsonDocument document = QJsonDocument::fromJson(copy.content.toUtf8());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(copy.timestamp.toMSecsSinceEpoch()) + '\n');
    // Text that is no JSON gives a null document, so its own bytes are hashed, or two different
    // broken texts of the same time would look alike. Compact output drops the spacing, and the
    // members come sorted.
    hash.addData(document.isNull() ? copy.content.toUtf8() : document.toJson(QJsonDocument::Compact));
    return QString::fromLatin1(hash.result().toBase64());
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
    // With no ancestor to compare against, this device's copy stays, even if the server's is
    // later.
    if (lastSynced.IsEmpty())
        return lastSaved;
    if (server == lastSaved || lastSaved == lastSynced)
        return server;
    if (server == lastSynced)
        return lastSaved;
    return solver_(server, lastSaved, lastSynced);
}

} // namespace Vantrel
