#include "playerdata/progress/ExternalAppDataRepository.h"

#include "backend/transport/database/IBackendDB.h"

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

AppData ExternalAppDataRepository::LoadLastSent(qint64 profileID) const {
    return Read(profileID, kLastSentLabel);
}

void ExternalAppDataRepository::MarkSentForProfile(qint64 profileID, const AppData& sent) {
    Write(sent, profileID, kLastSentLabel);
}

qint64 ExternalAppDataRepository::SyncVersion() const {
    return database_.Get<ExternalAppDataSyncVersion>().value_or(ExternalAppDataSyncVersion()).version;
}

void ExternalAppDataRepository::SetSyncVersion(qint64 version) {
    database_.Save(ExternalAppDataSyncVersion{version});
}

AppData ExternalAppDataRepository::Read(qint64 profileID, const QString& label) const {
    const auto record = database_.GetForProfile<ExternalAppDataRecord>(profileID, label);
    return record ? AppData{record->Content, record->Version, record->LastModified} : AppData::Empty();
}

void ExternalAppDataRepository::Write(const AppData& copy, qint64 profileID, const QString& label) {
    database_.SaveForProfile(ExternalAppDataRecord{copy.content, copy.version, copy.timestamp.toUTC()}, profileID,
                             label);
}

} // namespace Vantrel
