#include "platform/host/PrivateFile.h"

#include <QDebug>
#include <QDir>
#include <QSaveFile>

namespace host {

bool WritePrivateFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // Unbuffered: on a full disk a buffered one is committed empty, in place of what was kept before.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    qWarning().noquote() << "Cannot write" << path << "-" << file.errorString();
    return false;
}

void SetAside(const QString& path) {
    const QString aside = path + ".corrupt";
    QFile::remove(aside);
    QFile::rename(path, aside);
    qInfo().noquote() << "Cannot read" << path << "- kept as" << aside;
}

} // namespace host
