#include "playerdata/progress/ExternalAppDataRepository.h"

#include "backend/transport/database/IBackendDB.h"
#include "platform/data/Json.h"
#include "playerdata/progress/ExternalAppDataMerger.h"

#include <algorithm>

namespace Vantrel {
namespace {

constexpr char kCurrentLabel[] = "";
constexpr char kLastSynchronizedLabel[] = "lastSync";
constexpr char kLastSentLabel[] = "lastSent";

struct ExternalAppDataRecord {
    static constexpr char kCollection[] = "ExternalAppDataRecord";

    QString Content;
    qint64 Version = 0;
    QDateTime LastModified;
    DATA_FIELDS(Content, Version, LastModified)
};

/// Uploads without a reply, oldest first: any of them may still reach the backend.
struct ExternalAppDataUnanswered {
    static constexpr char kCollection[] = "ExternalAppDataUnanswered";

    std::vector<ExternalAppDataRecord> sent;
    DATA_FIELDS(sent)
};

/// More would be uploads that no connection keeps waiting for so long.
constexpr std::size_t kMostUnanswered = 8;

ExternalAppDataRecord AsRecord(const AppData& copy) {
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
    std::vector<AppData> unanswered = LoadUnanswered(profileID);
    unanswered.push_back(sent);
    if (unanswered.size() > kMostUnanswered)
        unanswered.erase(unanswered.begin());
    database_.Transaction([&] {
        Write(sent, profileID, kLastSentLabel);
        SaveUnanswered(unanswered, profileID);
    });
}

void ExternalAppDataRepository::MarkAnsweredForProfile(qint64 profileID, const AppData& sent, const AppData& reply) {
    std::vector<AppData> unanswered = LoadUnanswered(profileID);
    std::erase_if(unanswered, [&sent](const AppData& copy) { return IsSameSave(copy, sent); });
    database_.Transaction([&] {
        MarkSynchronizedForProfile(profileID, reply);
        SaveUnanswered(unanswered, profileID);
    });
}

bool ExternalAppDataRepository::WasSentForProfile(qint64 profileID, const AppData& copy) const {
    const auto isCopy = [&copy](const AppData& sent) { return IsSameSave(sent, copy); };
    return isCopy(Read(profileID, kLastSentLabel)) || std::ranges::any_of(LoadUnanswered(profileID), isCopy);
}

void ExternalAppDataRepository::Forget(qint64 profileID) {
    database_.Transaction([&] {
        for (const char* label : {kCurrentLabel, kLastSynchronizedLabel, kLastSentLabel})
            database_.RemoveForProfile<ExternalAppDataRecord>(profileID, label);
        database_.RemoveForProfile<ExternalAppDataUnanswered>(profileID);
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

std::vector<AppData> ExternalAppDataRepository::LoadUnanswered(qint64 profileID) const {
    // They only ever spare an upload: without them, the child's progress is merged as another device's.
    std::vector<AppData> unanswered;
    if (const auto record = database_.GetForProfile<ExternalAppDataUnanswered>(profileID))
        std::ranges::transform(record->sent, std::back_inserter(unanswered), &AsAppData);
    return unanswered;
}

void ExternalAppDataRepository::SaveUnanswered(const std::vector<AppData>& sent, qint64 profileID) {
    ExternalAppDataUnanswered record;
    std::ranges::transform(sent, std::back_inserter(record.sent), &AsRecord);
    database_.SaveForProfile(record, profileID);
}

} // namespace Vantrel
