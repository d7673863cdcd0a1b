/*
 * Holds the program's state as observable values and plain flags: the window code writes it
 * through SetPaused and FollowWindow, and the game reads it through the host interfaces.
 */
#pragma once

#include "platform/host/Application.h"
#include "platform/host/Device.h"
#include "platform/host/desktop/DesktopLinks.h"
#include "platform/rx/ReactiveProperty.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace host {

/// The program as a desktop window: minimised is in the background.
class DesktopApplication : public IApplication, public ISplashScreen, public IScreenSleep {
public:
    DesktopApplication(QString dataFolder, Mode mode) : dataFolder_(std::move(dataFolder)), mode_(mode) {}

    QString Name() const override;
    QString Version() const override;
    QString DataFolder() const override { return dataFolder_; }
    // Leaves out the first value of the stream, so it is no way to ask for the present state.
    rx::Observable<bool> Paused() const override;
    void Quit() override;
    void HideSplashScreen() override { splashVisible_.Set(false); }
    void SetSleepTimeout(int timeout) override;

    void FollowWindow(QWindow& window);
    void SetPaused(bool paused) { paused_.Set(paused); }

    /// The window draws the splash screen for as long as this is true.
    const rx::ReactiveProperty<bool>& SplashVisible() const { return splashVisible_; }
    bool HasQuit() const { return hasQuit_; }
    int SleepTimeout() const { return sleepTimeout_; }

private:
    QString dataFolder_;
    Mode mode_;
    rx::ReactiveProperty<bool> paused_{false};
    rx::ReactiveProperty<bool> splashVisible_{true};
    bool hasQuit_ = false;
    int sleepTimeout_ = kSystemSetting;
    // Becomes null by itself when the window is destroyed, which SetSleepTimeout checks before it
    // asks for the window's id.
    QPointer<QWindow> window_;
    // The receiver of the window's signals. It is destroyed with the application, which ends the
    // connections whose handlers hold `this`.
    QObject connections_;
};

} // namespace host
