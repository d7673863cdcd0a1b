/*
 * Turns the state of a window into the game's pause signal, and passes requests to quit or to stay
 * awake on to Qt and the desktop. The window's events and the screensaver are reached only after
 * FollowWindow. In headless mode both requests are merely recorded.
 */
#include "platform/host/desktop/DesktopApplication.h"

#include <QCoreApplication>
#include <QProcess>

namespace host {

QString DesktopApplication::Name() const {
    return "Zorbel";
}

QString DesktopApplication::Version() const {
    return ZORBEL_VERSION;
}

rx::Observable<bool> DesktopApplication::Paused() const {
    return paused_.Skip(1);
}

void DesktopApplication::Quit() {
    hasQuit_ = true;
    // Queued, so that the code that asked to quit finishes its turn before the event loop ends.
    if (mode_ == Mode::Interactive)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void DesktopApplication::SetSleepTimeout(int timeout) {
    // The exchange comes first, so that SleepTimeout() reports the new value even when the desktop
    // is not told. Repeating the current value starts no process.
    if (std::exchange(sleepTimeout_, timeout) == timeout || mode_ == Mode::Headless || !window_)
        return;
    QProcess screensaver;
    screensaver.setStandardErrorFile(QProcess::nullDevice());
    screensaver.setProgram("xdg-screensaver");
    screensaver.setArguments({timeout == kNeverSleep ? "suspend" : "resume", QString::number(window_->winId())});
    screensaver.startDetached();
}

void DesktopApplication::FollowWindow(QWindow& window) {
    window_ = &window;
    QObject::connect(&window, &QWindow::windowStateChanged, &connections_,
                     [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
    // A phone sends an app to the background before it ends it, and that is when unfinished work is saved.
    QObject::connect(&window, &QWindow::visibleChanged, &connections_, [this](bool visible) { SetPaused(!visible); });
}

} // namespace host
