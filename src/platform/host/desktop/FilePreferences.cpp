/*
 * Holds the preferences in memory and rewrites the whole JSON file when they change. values_ is
 * what readers see, written_ is what the last successful load or write held, and failures are
 * undone from the one or from the value before the call. Gathered changes only raise gathered_;
 * the end of the turn, the storage, another write or the destructor lowers it and takes them to
 * disk, whichever comes first.
 */
#include "platform/host/desktop/FilePreferences.h"

#include "platform/data/Json.h"
#include "platform/engine/storage/Storage.h"
#include "platform/host/PrivateFile.h"

#include <QFile>

namespace host {
namespace {

std::map<QString, Preference> Read(const QString& path) {
    const data::Json json = data::ReadJsonFile(path);
    if (!json.is_object())
        throw data::JsonError("Expected an object");
    std::map<QString, Preference> values;
    for (const auto& [key, value] : json.items()) {
        // The JSON type decides the kind, so 12 comes back as an integer and "12" as a string.
        values[QString::fromStdString(key)] =
            value.is_number_integer() ? Preference(value.get<int>()) : Preference(data::FromJson<QString>(value));
    }
    return values;
}

} // namespace

FilePreferences::FilePreferences(QString path, engine::Storage* storage) : path_(std::move(path)), storage_(storage) {
    // One at a time: each syncs whatever file the last write left.
    syncing_.setMaxThreadCount(1);
    // The storage gets two ways to flush: write at once, or hand over a staged file to be placed
    // with others.
    if (storage_)
        gathering_ = storage_->Gathers([this] { WriteGathered(); }, [this] { return Stage(); });
    if (!QFile::exists(path_))
        return;
    try {
        values_ = Read(path_);
        written_ = values_;
    } catch (const std::runtime_error&) {
        SetAside(path_);
    }
}

FilePreferences::~FilePreferences() {
    WriteGathered();
    syncing_.waitForDone();
}

void FilePreferences::Set(const QString& key, const std::optional<Preference>& value, Sync sync) {
    // Kept for the undo: if the write fails, only this key goes back, and gathered changes to
    // other keys stay in values_.
    const std::optional<Preference> before = Get(key);
    if (before == value)
        return;
    MemoryPreferences::Set(key, value);
    if (sync == Sync::Gathered) {
        // Only the first gathered change of a turn queues a call. With turn_ as its context, Qt
        // drops the call if this object dies first.
        if (!std::exchange(gathered_, true))
            QMetaObject::invokeMethod(
                &turn_, [this] { WriteGathered(); }, Qt::QueuedConnection);
        return;
    }
    // What is gathered goes with it, and stays gathered if this fails.
    if (Write(gathered_ && sync == Sync::Unsynced ? Sync::Soon : sync))
        gathered_ = false;
    else
        MemoryPreferences::Set(key, before);
}

void FilePreferences::WriteGathered() {
    if (std::exchange(gathered_, false) && !Write(Sync::Soon))
        values_ = written_;
}

QByteArray FilePreferences::Bytes() const {
    data::Json json = data::Json::object();
    for (const auto& [name, stored] : values_)
        json[name.toStdString()] = std::visit([](const auto& plain) { return data::Json(plain); }, stored);
    return data::Dump(json, 2);
}

bool FilePreferences::Write(Sync sync) {
    if (!WritePrivateFile(path_, Bytes(), storage_, sync == Sync::Now))
        return false;
    written_ = values_;
    // Set raises Unsynced to Soon when gathered values go along. The task copies the path because
    // it runs on a pool thread.
    if (sync == Sync::Soon)
        syncing_.start([path = path_] { SyncToDisk(path); });
    return true;
}

std::optional<engine::Storage::Staged> FilePreferences::Stage() {
    if (!std::exchange(gathered_, false))
        return std::nullopt;
    // Copies the values that the staged bytes hold, since values_ may change again before the file
    // is put in place.
    const auto placed = [this, held = values_] {
        written_ = held;
        syncing_.start([path = path_] { SyncToDisk(path); });
    };
    return Staged(path_, Bytes(), storage_, placed, [this] { values_ = written_; });
}

} // namespace host
