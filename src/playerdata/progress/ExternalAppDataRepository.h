#pragma once

#include "playerdata/progress/AppData.h"

#include <vector>

namespace Vantrel {

class IBackendDB;

/// Keeps copies of each profile's document on this device: the current one and the last one known to be the backend's;
/// and tells the copies that this device has uploaded. A copy that is missing reads as empty, as does one whose record
/// the database cannot read, and sets aside.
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
    /// Whether this device uploaded `copy`, among its last `kMostRemembered` uploads. An answer proves nothing: the
    /// same copy may have gone up before and still be on its way, to be stored after the uploads that followed it.
    bool WasSentForProfile(qint64 profileID, const AppData& copy) const;
    static constexpr std::size_t kMostRemembered = 64;

    /// Deletes every copy of the profile, for this device to begin it anew.
    void Forget(qint64 profileID);

    /// 0 before the first sync.
    qint64 SyncVersion() const;
    void SetSyncVersion(qint64 version);

private:
    AppData Read(qint64 profileID, const QString& label) const;
    void Write(const AppData& copy, qint64 profileID, const QString& label);
    /// Oldest first.
    std::vector<QString> LoadSent(qint64 profileID) const;

    IBackendDB& database_;
};

} // namespace Vantrel
