#include "platform/host/PrivateFile.h"

#include <QDebug>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace host {

namespace {

bool WriteWithoutWaiting(const QString& path, const QByteArray& bytes) {
    QTemporaryFile file(path + ".XXXXXX");
    const auto written = [&] {
        return file.open() && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
               file.write(bytes) == bytes.size() && file.flush() && (file.close(), true);
    }();
    if (written && std::rename(QFile::encodeName(file.fileName()), QFile::encodeName(path)) == 0) {
        file.setAutoRemove(false);
        return true;
    }
    qWarning().noquote() << "Cannot write" << path << "-" << (written ? qt_error_string(errno) : file.errorString());
    return false;
}

void Sync(const QString& path) {
    if (const int descriptor = ::open(QFile::encodeName(path), O_RDONLY); descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

bool WritePrivateFile(const QString& path, const QByteArray& bytes, bool waitForDisk) {
    QDir().mkpath(QFileInfo(path).path());
    if (!waitForDisk)
        return WriteWithoutWaiting(path, bytes);
    QSaveFile file(path);
    // Unbuffered: on a full disk a buffered one is committed empty, in place of what was kept before.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    qWarning().noquote() << "Cannot write" << path << "-" << file.errorString();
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
