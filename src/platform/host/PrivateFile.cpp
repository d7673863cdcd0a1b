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

/// A file of its own beside `path`, renamed over it: what a kill leaves is the old file or the new one.
bool WriteWithoutWaiting(const QString& path, const QByteArray& bytes, engine::Storage* storage) {
    QTemporaryFile file(path + ".XXXXXX");
    const bool written = file.open() && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         engine::Storage::WriteAll(file, bytes) && file.flush();
    const bool outOfRoom = !written && engine::Storage::RanOutOfRoom(file);
    const QString error = file.errorString();
    file.close();
    if (!written)
        return Report(storage, path, false, outOfRoom, error);
    const bool renamed = std::rename(QFile::encodeName(file.fileName()), QFile::encodeName(path)) == 0;
    file.setAutoRemove(!renamed);
    return Report(storage, path, renamed, false, renamed ? QString() : qt_error_string(errno));
}

void Sync(const QString& path) {
    if (const int descriptor = ::open(QFile::encodeName(path), O_RDONLY); descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

bool WritePrivateFile(const QString& path, const QByteArray& bytes, engine::Storage* storage, bool waitForDisk) {
    if (storage && storage->Refuses())
        return Report(storage, path, false, true, "No space left on device");
    QDir().mkpath(QFileInfo(path).path());
    if (!waitForDisk)
        return WriteWithoutWaiting(path, bytes, storage);
    QSaveFile file(path);
    // Unbuffered: on a full disk a buffered one is committed empty, in place of what was kept before.
    const bool kept = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                      file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                      engine::Storage::WriteAll(file, bytes) && file.commit();
    return Report(storage, path, kept, !kept && engine::Storage::RanOutOfRoom(file), file.errorString());
}

void SyncToDisk(const QString& path) {
    Sync(path);
    Sync(QFileInfo(path).path());
}

void SetAside(const QString& path) {
    const QString aside = path + ".corrupt";
    QFile::remove(aside);
    QFile::rename(path, aside);
    qInfo().noquote() << "Cannot read" << path << "- kept as" << aside;
}

} // namespace host
