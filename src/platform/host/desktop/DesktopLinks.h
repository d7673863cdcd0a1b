#pragma once

#include "platform/host/Links.h"

#include <QStringList>

class QUrl;

namespace host {

/// Whether the host may touch the user's desktop: open links, show notifications, fill the Pictures folder, quit.
enum class Mode { Interactive, Headless };

/// Starts other programs, always with an argument list and never through a command interpreter.
class DesktopLauncher : public ILauncher {
public:
    explicit DesktopLauncher(Mode mode) : mode_(mode) {}

    void OpenUrl(const QString& url) override;
    void LaunchApp(const QString& package) override;
    void OpenFolder(const QString& path);

    /// Every link, folder and package opened so far.
    const QStringList& Opened() const { return opened_; }

private:
    void Open(const QUrl& url);

    Mode mode_;
    QStringList opened_;
};

/// Links arrive in a file, which whoever handles the link writes.
class DesktopIncomingLinks : public IIncomingLinks {
public:
    explicit DesktopIncomingLinks(const QString& dataFolder) : path_(dataFolder + "/pending-link") {}

    void Deliver(const QString& link);
    QString TakePendingLink() override;

private:
    QString path_;
};

} // namespace host
