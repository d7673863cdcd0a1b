/*
 * Opens links, folders and programs on the desktop, and passes incoming links through a file. What
 * the launcher accepts is listed in `opened_`, but only interactive mode starts anything.
 */
#include "platform/host/desktop/DesktopLinks.h"

#include "platform/host/PrivateFile.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <stdexcept>

namespace host {
namespace {

bool StartDesktopEntry(const QString& package) {
    const QString entry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, package + ".desktop");
    // True means that `gio` was started, not that the program came up.
    return !entry.isEmpty() && QProcess::startDetached("gio", {"launch", entry});
}

} // namespace

void DesktopLauncher::OpenUrl(const QString& url) {
    const QUrl parsed(url);
    if (parsed.isValid() && QStringList{"https", "http", "mailto", "market"}.contains(parsed.scheme()))
        Open(parsed);
    else
        qWarning() << "Not a link that can be opened:" << url;
}

void DesktopLauncher::LaunchApp(const QString& package) {
    // The first character must be a letter, digit or underscore, and no slash may follow:
    // "org.example.app" matches, "-x" and "a/b" do not.
    static const QRegularExpression kPackageName(R"(\A\w[\w.-]*\z)");
    // Headless mode does not look for the program, so there any well-formed name succeeds and is
    // listed.
    if (!kPackageName.match(package).hasMatch() || (mode_ == Mode::Interactive && !StartDesktopEntry(package)))
        throw std::runtime_error("No installed program is named " + package.toStdString());
    opened_ << package;
}

void DesktopLauncher::OpenFolder(const QString& path) {
    // Goes straight to Open, because OpenUrl would refuse the "file" scheme.
    Open(QUrl::fromLocalFile(path));
}

void DesktopLauncher::Open(const QUrl& url) {
    opened_ << url.toString();
    if (mode_ == Mode::Interactive)
        QDesktopServices::openUrl(url);
}

void DesktopIncomingLinks::Deliver(const QString& link) {
    WritePrivateFile(path_, link.toUtf8());
}

QString DesktopIncomingLinks::TakePendingLink() {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString link = QString::fromUtf8(file.readAll()).trimmed();
    // Removing the file is what makes a link be taken only once.
    if (!link.isEmpty()) // An empty file is still being written.
        file.remove();
    return link;
}

} // namespace host
