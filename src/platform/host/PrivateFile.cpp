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

/// A file of its own beside `path`, renamed over it: what a kill leaves is the old file or the new one.
bool WriteWithoutWaiting(const QString& path, const QByteArray& bytes, engine::Storage* storage) {
    QTemporaryFile file(path + ".XXXXXX");
    const bool written = file.open() && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         engine::Storage::WriteAll(file, bytes) && file.flush();
    const bool outOfRoom = !written && engine::Storage::RanOutOfRoom(file);
    const QString error = file.errorString();
    file.close();
    if (written && std::rename(QFile::encodeName(file.fileName()), QFile::encodeName(path)) == 0) {
        file.setAutoRemove(false);
        if (storage)
            storage->Kept();
        return true;
    }
    qWarning().noquote() << "Cannot write" << path << "-" << (written ? qt_error_string(errno) : error);
    if (storage)
        outOfRoom ? storage->Refused() : storage->Failed();
    return false;
}

void Sync(const QString& path) {
    if (const int descriptor = ::open(QFile::encodeName(path), O_RDONLY); descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

bool WritePrivateFile(const QString& path, const QByteArray& bytes, engine::Storage* storage, bool waitForDisk) {
    QDir().mkpath(QFileInfo(path).path());
    if (!waitForDisk)
        return WriteWithoutWaiting(path, bytes, storage);
    QSaveFile file(path);
    // Unbuffered: on a full disk a buffered one is committed empty, in place of what was kept before.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && engine::Storage::WriteAll(file, bytes) &&
        file.commit()) {
        if (storage)
            storage->Kept();
        return true;
    }
    qWarning().noquote() << "Cannot write" << path << "-" << file.errorString();
    if (storage)
        engine::Storage::RanOutOfRoom(file) ? storage->Refused() : storage->Failed();
    return false;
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
