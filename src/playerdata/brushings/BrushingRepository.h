#pragma once

#include "playerdata/recording/ProcessedBrushing.h"

namespace Vantrel {

class IBackendDB;

/// Each profile's brushings on this device. Nothing but `Fetch` without a date reads a whole history.
class BrushingRepository {
public:
    explicit BrushingRepository(IBackendDB& database) : database_(database) {}

    /// In the order stored.
    std::vector<ProcessedBrushing> Fetch(qint64 profileID, std::optional<QDateTime> since = {}) const;
    std::vector<ProcessedBrushing> FetchUnsent(qint64 profileID) const;
    /// Replaces the brushing with the same id.
    void Save(const ProcessedBrushing& brushing, qint64 profileID);
    /// Notes that a brushing has been uploaded.
    void Synchronize(qint64 brushingID, qint64 remoteID, qint64 profileID);

    void SavePendingBrushing(const ProcessedBrushing& brushing, qint64 profileID);
    /// Makes the pending brushing, if there is one, an ordinary unsent one.
    void CompletePendingBrushing(qint64 profileID);
    void DeletePendingBrushing(qint64 profileID);

    /// 0 before the first sync.
    qint64 SyncVersion() const;
    void SetSyncVersion(qint64 version);
    /// Whether the profile has ever been through `SaveDownload`.
    bool HasDownloaded(qint64 profileID) const;
    void SaveDownload(const std::vector<ProcessedBrushing>& brushings, qint64 profileID);

private:
    /// Finds the unsent brushings in the whole history, and lists them in the index again.
    std::vector<ProcessedBrushing> Reindex(qint64 profileID) const;

    IBackendDB& database_;
};

} // namespace Vantrel
