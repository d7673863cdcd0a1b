/*
 * Keeps brushings in the database, one collection per profile, next to a small index of those not
 * yet uploaded. Save writes a record and its index entry together, and the other ways of storing a
 * finished brushing go through it, so the index can be relied on to find unsent ones. An
 * interrupted brushing waits in a separate slot, outside history and index, until it is completed.
 * The sync version is one number for the whole database, while the mark of a finished download is
 * kept per profile.
 */
#include "playerdata/brushings/BrushingRepository.h"

#include "backend/transport/database/IBackendDB.h"
#include "playerdata/recording/DateTimeComputer.h"

namespace Vantrel {
namespace {

// Sets the interrupted brushing apart from the history, which holds the same record type. A
// brushing already stored under this label is no longer found if the label changes.
constexpr char kPendingLabel[] = "pending";
// The field whose value becomes the key in a collection, so each type saved with it needs a field
// of exactly this name.
constexpr char kKey[] = "ID";

struct BrushingRecord {
    static constexpr char kCollection[] = "BrushingRecord";

    qint64 ID = 0;
    qint64 RemoteID = 0;
    QString IdempotencyKey;
    int Duration = 0;
    int GoalDuration = 0;
    QString Game;
    QDateTime Timestamp;
    QString AppVersion;
    data::Json Data;
    DATA_FIELDS(ID, RemoteID, IdempotencyKey, Duration, GoalDuration, Game, Timestamp, AppVersion, Data)
};

/// An index entry, which saves searching the history for brushings to upload.
struct UnsentBrushing {
    static constexpr char kCollection[] = "UnsentBrushing";

    // Equal to the ID of the BrushingRecord it points to, in the same profile.
    qint64 ID = 0;
    DATA_FIELDS(ID)
};

struct BrushingSyncVersion {
    static constexpr char kCollection[] = "BrushingSyncVersion";

    qint64 version = 0;
    DATA_FIELDS(version)
};

/// A mark that says nothing but that it is there.
struct BrushingsDownloaded {
    static constexpr char kCollection[] = "BrushingsDownloaded";

    void Fields(auto&) {}
};

BrushingRecord AsRecord(const ProcessedBrushing& brushing) {
    return {.ID = brushing.id,
            .RemoteID = brushing.remoteID,
            .IdempotencyKey = brushing.idempotencyKey.toString(QUuid::WithoutBraces),
            .Duration = brushing.duration,
            .GoalDuration = brushing.goalDuration,
            .Game = brushing.game,
            .Timestamp = DateTimeComputer::WithFixedOffset(brushing.timestamp),
            .AppVersion = brushing.appVersion,
            .Data = brushing.data};
}

// Takes the record by value so that its Data can be moved out instead of copied. An IdempotencyKey
// that is not a valid UUID comes back as a null QUuid.
ProcessedBrushing AsBrushing(BrushingRecord record) {
    return {.id = record.ID,
            .remoteID = record.RemoteID,
            .idempotencyKey = QUuid::fromString(record.IdempotencyKey),
            .duration = record.Duration,
            .goalDuration = record.GoalDuration,
            .game = record.Game,
            .timestamp = record.Timestamp,
            .appVersion = record.AppVersion,
            .data = std::move(record.Data)};
}

} // namespace

std::vector<ProcessedBrushing> BrushingRepository::Fetch(qint64 profileID, std::optional<QDateTime> since) const {
    // A brushing's key is never earlier than the second of its timestamp.
    const qint64 firstID = since ? DateTimeComputer::DateTimeToUnix(*since) : IBackendDB::kLowestKey;
    std::vector<ProcessedBrushing> brushings;
    for (BrushingRecord& record : database_.GetCollectionForProfile<BrushingRecord>(profileID, firstID)) {
        // The key range alone is not enough: a key may be later than its timestamp, so a brushing
        // from before the given time can still lie within the range.
        if (!since || record.Timestamp >= *since)
            brushings.push_back(AsBrushing(std::move(record)));
    }
    return brushings;
}

std::vector<ProcessedBrushing> BrushingRepository::FetchUnsent(qint64 profileID) const {
    // Counted before the read, because reading sets unreadable entries aside. Counted afterwards,
    // the two numbers would agree and the loss would go unnoticed; this way 3 counted and 2 read
    // leads to Reindex.
    const std::size_t indexed = database_.CountCollectionForProfile<UnsentBrushing>(profileID);
    const auto index = database_.GetCollectionForProfile<UnsentBrushing>(profileID);
    if (index.size() < indexed)
        return Reindex(profileID);
    std::vector<ProcessedBrushing> brushings;
    for (const UnsentBrushing& unsent : index) {
        // An entry whose record cannot be found is passed over, and the others are still returned.
        if (const auto record = database_.GetFromCollectionForProfile<BrushingRecord>(unsent.ID, profileID))
            brushings.push_back(AsBrushing(*record));
    }
    return brushings;
}

std::vector<ProcessedBrushing> BrushingRepository::Reindex(qint64 profileID) const {
    // An entry that could not be read has been set aside: whatever it named, the records themselves tell which
    // brushings have not been sent.
    std::vector<ProcessedBrushing> brushings;
    // Reads the profile's whole history, which is why it is kept for a damaged index. A RemoteID
    // of 0 or less marks a brushing as not uploaded.
    for (BrushingRecord& record : database_.GetCollectionForProfile<BrushingRecord>(profileID)) {
        if (record.RemoteID <= 0)
            brushings.push_back(AsBrushing(std::move(record)));
    }
    // The result is complete by now, so a failure to write the index costs the caller nothing but
    // another full read later.
    try {
        database_.Transaction([&] {
            for (const ProcessedBrushing& brushing : brushings)
                database_.SaveInCollectionForProfile(UnsentBrushing{brushing.id}, profileID, kKey);
        });
    } catch (const DatabaseException&) {
        // Without room the entry stays where it was, and is found wanting again at the next read.
    }
    return brushings;
}

void BrushingRepository::Save(const ProcessedBrushing& brushing, qint64 profileID) {
    // Record and index entry change together. An unsent record without its entry would never be
    // uploaded, since FetchUnsent sees a damaged index only by entries that cannot be read, not by
    // ones that were never written.
    database_.Transaction([&] {
        database_.SaveInCollectionForProfile(AsRecord(brushing), profileID, kKey);
        if (brushing.IsSynchronized())
            database_.RemoveFromCollectionForProfile<UnsentBrushing>(brushing.id, profileID);
        else
            database_.SaveInCollectionForProfile(UnsentBrushing{brushing.id}, profileID, kKey);
    });
}

void BrushingRepository::Synchronize(qint64 brushingID, qint64 remoteID, qint64 profileID) {
    // Does nothing if the brushing is no longer stored. Otherwise the record is written back under
    // its old key, and Save also takes it out of the index once it counts as synchronized.
    if (auto record = database_.GetFromCollectionForProfile<BrushingRecord>(brushingID, profileID)) {
        record->RemoteID = remoteID;
        Save(AsBrushing(*record), profileID);
    }
}

void BrushingRepository::SavePendingBrushing(const ProcessedBrushing& brushing, qint64 profileID) {
    // There is one slot per profile, so a second pending brushing replaces the first. FetchUnsent
    // does not see it until CompletePendingBrushing has moved it.
    database_.SaveForProfile(AsRecord(brushing), profileID, kPendingLabel);
}

void BrushingRepository::CompletePendingBrushing(qint64 profileID) {
    if (const auto pending = database_.GetForProfile<BrushingRecord>(profileID, kPendingLabel)) {
        // One change, because the slot is emptied first: stopping between the two steps would lose
        // the brushing. The copy in `pending` stays valid after the deletion.
        database_.Transaction([&] {
            DeletePendingBrushing(profileID);
            Save(AsBrushing(*pending), profileID);
        });
    }
}

void BrushingRepository::DeletePendingBrushing(qint64 profileID) {
    database_.RemoveForProfile<BrushingRecord>(profileID, kPendingLabel);
}

qint64 BrushingRepository::SyncVersion() const {
    return database_.Get<BrushingSyncVersion>().value_or(BrushingSyncVersion()).version;
}

void BrushingRepository::SetSyncVersion(qint64 version) {
    // Not part of the transaction in SaveDownload, so a version stored before its brushings could
    // remain although saving them failed.
    database_.Save(BrushingSyncVersion{version});
}

bool BrushingRepository::HasDownloaded(qint64 profileID) const {
    return database_.GetForProfile<BrushingsDownloaded>(profileID).has_value();
}

void BrushingRepository::SaveDownload(const std::vector<ProcessedBrushing>& brushings, qint64 profileID) {
    database_.Transaction([&] {
        for (const ProcessedBrushing& brushing : brushings)
            Save(brushing, profileID);
        // Written with the brushings, so the mark never stands for a download stored in part. An
        // empty list sets it too: a profile without brushings also counts as downloaded.
        database_.SaveForProfile(BrushingsDownloaded(), profileID);
    });
}

} // namespace Vantrel
