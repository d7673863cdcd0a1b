#pragma once

#include "playerdata/progress/AppData.h"

#include <vector>

namespace Vantrel {

class IBackendDB;

/// Keeps copies of each profile's document on this device: the current one, the last one known to be the backend's,
/// the last one sent, and those sent that the backend has not answered. A copy that is missing reads as empty, as does
/// one whose record the database cannot read, and sets aside.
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

    void MarkSentForProfile(qint64 profileID, const AppData& sent);
    /// Records the reply as the backend's copy. `sent` is no longer in doubt.
    void MarkAnsweredForProfile(qint64 profileID, const AppData& sent, const AppData& reply);
    /// Whether `copy` is the last one sent, or one sent that the backend has not answered: such an upload may have
    /// been stored although its reply was lost, or even after the uploads that followed it.
    bool WasSentForProfile(qint64 profileID, const AppData& copy) const;

    /// Deletes every copy of the profile, for this device to begin it anew.
    void Forget(qint64 profileID);

    /// 0 before the first sync.
    qint64 SyncVersion() const;
    void SetSyncVersion(qint64 version);

private:
    AppData Read(qint64 profileID, const QString& label) const;
    void Write(const AppData& copy, qint64 profileID, const QString& label);
    std::vector<AppData> LoadUnanswered(qint64 profileID) const;
    void SaveUnanswered(const std::vector<AppData>& sent, qint64 profileID);

    IBackendDB& database_;
};

} // namespace Vantrel
