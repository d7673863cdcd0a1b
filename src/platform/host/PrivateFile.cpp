#include "platform/host/PrivateFile.h"

#include "platform/engine/storage/Storage.h"

#include <QDebug>
#include <QDir>
#include <QSaveFile>

namespace host {

bool WritePrivateFile(const QString& path, const QByteArray& bytes, engine::Storage* storage) {
    QDir().mkpath(QFileInfo(path).path());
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

void SetAside(const QString& path) {
    const QString aside = path + ".corrupt";
    QFile::remove(aside);
    QFile::rename(path, aside);
    qInfo().noquote() << "Cannot read" << path << "- kept as" << aside;
}

} // namespace host
