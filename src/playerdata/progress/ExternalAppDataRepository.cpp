/*
 * Stores the copies of a profile's document as labelled records in the local database, and beside
 * them the digests of what was uploaded. Copies pass through Read and Write, which convert between
 * AppData and its record, and steps that belong together share one transaction. Digests are read
 * through LoadSent, which falls back on older records until MarkSentForProfile has replaced them.
 */
#include "playerdata/progress/ExternalAppDataRepository.h"

#include "backend/transport/database/IBackendDB.h"
#include "platform/data/Json.h"
#include "playerdata/progress/ExternalAppDataMerger.h"

#include <algorithm>

namespace Vantrel {
namespace {

// The copies of a profile lie in one collection, and the label alone tells them apart.
constexpr char kCurrentLabel[] = "";
constexpr char kLastSynchronizedLabel[] = "lastSync";
constexpr char kLastSentLabel[] = "lastSent";

struct ExternalAppDataRecord {
    // The tests declare this collection and its fields again as StoredCopy, so the two must change
    // together.
    static constexpr char kCollection[] = "ExternalAppDataRecord";

    QString Content;
    qint64 Version = 0;
    QDateTime LastModified;
    DATA_FIELDS(Content, Version, LastModified)
};

/// The uploads of this device, oldest first, answered or not, by their `SaveDigest`.
struct ExternalAppDataSent {
    static constexpr char kCollection[] = "ExternalAppDataSent";

    std::vector<QString> digests;
    DATA_FIELDS(digests)
};

/// What an earlier version kept instead, with the last one sent under `kLastSentLabel`: whole copies of the uploads
/// that had no reply. Read while a profile has no `ExternalAppDataSent`, and removed when it gets one.
struct ExternalAppDataUnanswered {
    static constexpr char kCollection[] = "ExternalAppDataUnanswered";

    std::vector<ExternalAppDataRecord> sent;
    DATA_FIELDS(sent)
};

ExternalAppDataRecord AsRecord(const AppData& copy) {
    // The time is kept in UTC, which is the same instant whatever zone the copy came with, so its
    // digest does not change.
    return {copy.content, copy.version, copy.timestamp.toUTC()};
}

AppData AsAppData(const ExternalAppDataRecord& record) {
    return {record.Content, record.Version, record.LastModified};
}

struct ExternalAppDataSyncVersion {
    static constexpr char kCollection[] = "ExternalAppDataSyncVersion";

    qint64 version = 0;
    DATA_FIELDS(version)
};

} // namespace

AppData ExternalAppDataRepository::GetForProfile(qint64 profileID) const {
    return Read(profileID, kCurrentLabel);
}

void ExternalAppDataRepository::Save(const AppData& copy, qint64 profileID) {
    Write(copy, profileID, kCurrentLabel);
}

void ExternalAppDataRepository::DeleteForProfile(qint64 profileID) {
    database_.RemoveForProfile<ExternalAppDataRecord>(profileID, kCurrentLabel);
}

AppData ExternalAppDataRepository::LoadLastSynchronized(qint64 profileID) const {
    return Read(profileID, kLastSynchronizedLabel);
}

void ExternalAppDataRepository::MarkSynchronizedForProfile(qint64 profileID, const AppData& server) {
    Write(server, profileID, kLastSynchronizedLabel);
}

void ExternalAppDataRepository::SaveMerge(const AppData& merged, const AppData& server, qint64 profileID) {
    database_.Transaction([&] {
        Save(merged, profileID);
        MarkSynchronizedForProfile(profileID, server);
    });
}

void ExternalAppDataRepository::MarkSentForProfile(qint64 profileID, const AppData& sent) {
    std::vector<QString> digests = LoadSent(profileID);
    const QString digest = SaveDigest(sent);
    // A copy sent again moves to the end, so it counts as the newest and is dropped last. With 64
    // digests, sending a known one leaves 64; sending a new one makes 65, and the oldest goes.
    std::erase(digests, digest);
    digests.push_back(digest);
    if (digests.size() > kMostRemembered)
        digests.erase(digests.begin(), digests.end() - kMostRemembered);
    // LoadSent has already turned the older records into digests, so they are removed in the step
    // that stores these. Removed on their own, they could be lost before the digests were kept.
    database_.Transaction([&] {
        database_.SaveForProfile(ExternalAppDataSent{digests}, profileID);
        database_.RemoveForProfile<ExternalAppDataRecord>(profileID, kLastSentLabel);
        database_.RemoveForProfile<ExternalAppDataUnanswered>(profileID);
    });
}

bool ExternalAppDataRepository::WasSentForProfile(qint64 profileID, const AppData& copy) const {
    const std::vector<QString> digests = LoadSent(profileID);
    return std::ranges::find(digests, SaveDigest(copy)) != digests.end();
}

void ExternalAppDataRepository::Forget(qint64 profileID) {
    database_.Transaction([&] {
        for (const char* label : {kCurrentLabel, kLastSynchronizedLabel, kLastSentLabel})
            database_.RemoveForProfile<ExternalAppDataRecord>(profileID, label);
        // These must go with the digests, for LoadSent would read them again as soon as there is
        // no ExternalAppDataSent. The sync version belongs to no profile and stays.
        database_.RemoveForProfile<ExternalAppDataUnanswered>(profileID);
        database_.RemoveForProfile<ExternalAppDataSent>(profileID);
    });
}

qint64 ExternalAppDataRepository::SyncVersion() const {
    return database_.Get<ExternalAppDataSyncVersion>().value_or(ExternalAppDataSyncVersion()).version;
}

void ExternalAppDataRepository::SetSyncVersion(qint64 version) {
    database_.Save(ExternalAppDataSyncVersion{version});
}

AppData ExternalAppDataRepository::Read(qint64 profileID, const QString& label) const {
    const auto record = database_.GetForProfile<ExternalAppDataRecord>(profileID, label);
    return record ? AsAppData(*record) : AppData::Empty();
}

void ExternalAppDataRepository::Write(const AppData& copy, qint64 profileID, const QString& label) {
    database_.SaveForProfile(AsRecord(copy), profileID, label);
}

std::vector<QString> ExternalAppDataRepository::LoadSent(qint64 profileID) const {
    // They only ever spare an upload: without them, the child's progress is merged as another device's.
    if (const auto record = database_.GetForProfile<ExternalAppDataSent>(profileID))
        return record->digests;
    std::vector<QString> digests;
    if (const auto record = database_.GetForProfile<ExternalAppDataUnanswered>(profileID)) {
        for (const ExternalAppDataRecord& sent : record->sent)
            digests.push_back(SaveDigest(AsAppData(sent)));
    }
    // The last one sent goes in after the unanswered ones, as the newest. If it is among them too,
    // its digest is listed twice, which does not change a search, and std::erase removes both.
    if (const AppData last = Read(profileID, kLastSentLabel); !last.IsEmpty())
        digests.push_back(SaveDigest(last));
    return digests;
}

} // namespace Vantrel
