#pragma once

#include "playerdata/progress/AppData.h"

namespace Vantrel {

class IBackendDB;

/// Keeps three copies of each profile's document on this device: the current one, the last one known to be the
/// backend's, and the last one sent. A copy that is missing reads as empty.
class ExternalAppDataRepository {
public:
    explicit ExternalAppDataRepository(IBackendDB& database) : database_(database) {}

    AppData GetForProfile(qint64 profileID) const;
    void Save(const AppData& copy, qint64 profileID);
    /// Deletes the current copy only.
    void DeleteForProfile(qint64 profileID);

    AppData LoadLastSynchronized(qint64 profileID) const;
    void MarkSynchronizedForProfile(qint64 profileID, const AppData& server);
    /// Stores both or neither: a merge without its new ancestor would be merged a second time.
    void SaveMerge(const AppData& merged, const AppData& server, qint64 profileID);

    AppData LoadLastSent(qint64 profileID) const;
    void MarkSentForProfile(qint64 profileID, const AppData& sent);

    /// 0 before the first sync.
    qint64 SyncVersion() const;
    void SetSyncVersion(qint64 version);

private:
    AppData Read(qint64 profileID, const QString& label) const;
    void Write(const AppData& copy, qint64 profileID, const QString& label);

    IBackendDB& database_;
};

} // namespace Vantrel
