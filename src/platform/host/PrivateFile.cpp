/*
 * Writes files so that a reader finds the old content or the new, never a part of it, and reports
 * each result to the storage. The bytes go to a temporary file in the same folder, which is then
 * renamed over the target. `StagedFile` splits this into writing and placing, and `Staged` wraps
 * the two halves as callbacks to be run later. `WritePrivateFile` does both at once, through
 * `QSaveFile` when it must wait for the disk.
 */
#include "platform/host/PrivateFile.h"

#include "platform/engine/storage/Storage.h"

#include <QDebug>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace host {

namespace {

/// Tells `storage`, if there is one, how a write went, and warns when it failed.
bool Report(engine::Storage* storage, const QString& path, bool kept, bool outOfRoom, const QString& error) {
    if (!kept)
        qWarning().noquote() << "Cannot write" << path << "-" << error;
    if (storage)
        kept ? storage->Kept() : outOfRoom ? storage->Refused() : storage->Failed();
    return kept;
}

// A path that cannot be opened is skipped silently. Opening for reading is enough for `fsync` and
// also works on a folder.
void Sync(const QString& path) {
    if (const int descriptor = ::open(QFile::encodeName(path), O_RDONLY); descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

// A file of its own beside `path`, renamed over it: what a kill leaves is the old file or the new one.
StagedFile::StagedFile(const QString& path, const QByteArray& bytes, engine::Storage* storage)
    : path_(path), storage_(storage) {
    // `written_` stays empty on this and the next early return, so `Place` gives false without
    // reporting the failure a second time.
    if (storage && storage->Refuses()) {
        Report(storage, path, false, true, "No space left on device");
        return;
    }
    QDir().mkpath(QFileInfo(path).path());
    QTemporaryFile file(path + ".XXXXXX");
    // The permissions are set before the first byte is written. The flush brings a late write
    // error to light here, while the old file is still in place.
    const bool written = file.open() && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         engine::Storage::WriteAll(file, bytes) && file.flush();
    if (!written) {
        const bool outOfRoom = engine::Storage::RanOutOfRoom(file);
        Report(storage, path, false, outOfRoom, file.errorString());
        return;
    }
    // Until now the temporary file deleted itself on any return. From here on `written_` owns it,
    // and `Place` or the destructor settles its fate.
    file.setAutoRemove(false);
    written_ = file.fileName();
}

StagedFile::~StagedFile() {
    if (!written_.isEmpty())
        QFile::remove(written_);
}

bool StagedFile::Place() {
    if (written_.isEmpty())
        return false;
    // `std::rename` replaces an existing target, which `QFile::rename` refuses to do.
    const bool renamed = std::rename(QFile::encodeName(written_), QFile::encodeName(path_)) == 0;
    const QString error = renamed ? QString() : qt_error_string(errno);
    // Clearing the name keeps the destructor from removing anything. After a failed rename the
    // name stays, so the leftover file is removed.
    if (renamed)
        written_.clear();
    return Report(storage_, path_, renamed, false, error);
}

bool WritePrivateFile(const QString& path, const QByteArray& bytes, engine::Storage* storage, bool waitForDisk) {
    if (!waitForDisk) {
        StagedFile file(path, bytes, storage);
        return file.Place();
    }
    if (storage && storage->Refuses())
        return Report(storage, path, false, true, "No space left on device");
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // Unbuffered: on a full disk a buffered one is committed empty, in place of what was kept before.
    const bool kept = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                      file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                      engine::Storage::WriteAll(file, bytes) && file.commit();
    return Report(storage, path, kept, !kept && engine::Storage::RanOutOfRoom(file), file.errorString());
}

std::optional<engine::Storage::Staged> Staged(const QString& path, const QByteArray& bytes, engine::Storage* storage,
                                              std::function<void()> placed, const std::function<void()>& undo) {
    // Shared because a `StagedFile` cannot be copied. Once this function returns, the `place`
    // callback alone holds it, so destroying that callback uncalled removes the file; `drop`
    // itself only runs `undo`.
    auto file = std::make_shared<StagedFile>(path, bytes, storage);
    if (!file->IsWritten()) {
        undo();
        return std::nullopt;
    }
    return engine::Storage::Staged{
        .place =
            [file, placed = std::move(placed), undo] {
                if (!file->Place())
                    return undo();
                placed();
            },
        .drop = undo,
    };
}

// The folder is synced as well, since a rename changes the folder's entry and not the file's
// content.
void SyncToDisk(const QString& path) {
    Sync(path);
    Sync(QFileInfo(path).path());
}

// The older copy has to go first, because `QFile::rename` does not overwrite. Only the latest
// unreadable file is kept.
void SetAside(const QString& path) {
    const QString aside = path + ".corrupt";
    QFile::remove(aside);
    QFile::rename(path, aside);
    qInfo().noquote() << "Cannot read" << path << "- kept as" << aside;
}

} // namespace host
