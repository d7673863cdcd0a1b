#pragma once

#include "platform/engine/Engine.h"
#include "platform/host/DesktopHost.h"
#include "platform/rx/Errors.h"
#include "platform/rx/Subject.h"

#include <QStringList>

namespace Zorbel {

/// How one run of the game is set up.
struct GameOptions {
    QString dataFolder;
    /// Takes the place of the backend and asset addresses in the settings.
    QString serviceUrl;
    /// Each is "KEY=VALUE", stored before anything reads the preferences.
    QStringList preferences;
    /// "simulated", a webcam's number or a file; empty leaves the choice to the settings.
    QString camera;
    QSize windowSize{432, 936};
    quint32 seed = 1;
};

/// The whole app on a desktop. With a real clock it opens a window and the speaker; with a stepped one it runs unseen
/// and unheard. Its owner runs the frames.
class Game {
public:
    Game(engine::Clock& clock, const GameOptions& options);
    ~Game();

    /// Builds the app's services and asks for the first scene. Until then, the device can still be set up.
    void Start();

    di::Container& Container() { return engine_.Container(); }
    engine::FrameLoop& Loop() { return engine_.Loop(); }
    host::DesktopHost& Host() { return host_; }

    /// Each error that nothing handled, after it has been logged.
    rx::Observable<QString> UnhandledErrors() const { return unhandledErrors_; }

private:
    void ShowSplashScreen();

    engine::Engine engine_;
    host::DesktopHost host_;
    rx::Subject<QString> unhandledErrors_;
    std::optional<rx::ErrorSink> errorSink_;
};

} // namespace Zorbel
