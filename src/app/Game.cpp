/*
 * Puts one run of the game together from the engine, the desktop host and the app's services, and
 * takes it down again. The constructor prepares the device and shows the splash screen; `Start`
 * then installs the services, routes unhandled errors and asks for the first scene. Whether the
 * clock is stepped decides the surface, the host's mode and the audio output alike, so a run is
 * either wholly visible or wholly offscreen and silent.
 */
#include "app/Game.h"

#include "app/AppInstaller.h"
#include "core/scenes/SceneStateGraph.h"
#include "foundation/logging/Logger.h"
#include "platform/engine/audio/SpeakerOutput.h"
#include "platform/engine/stage/SafeArea.h"
#include "platform/engine/storage/Storage.h"
#include "platform/engine/web/WebRequests.h"

#include <QQuickWindow>

namespace Zorbel {
namespace {

/// A desktop has no notch, but may pretend to.
QMargins ScreenInsets(const host::Settings& settings) {
    // Negative values are raised to 0, so "-12" gives 0, as does text that is not a number.
    const auto pixels = [&settings](const char* key) { return std::max(0, settings.Get(key).toInt()); };
    // `QMargins` takes left, top, right, bottom; the sides stay at 0.
    return {0, pixels("screen.insetTop"), 0, pixels("screen.insetBottom")};
}

} // namespace

Game::Game(engine::Clock& clock, const GameOptions& options)
    : engine_(clock,
              clock.IsStepped() ? engine::MakeOffscreenSurface(options.windowSize)
                                : engine::MakeWindowSurface(options.windowSize),
              options.seed),
      host_(options.dataFolder, clock, engine_.Loop(),
            clock.IsStepped() ? host::Mode::Headless : host::Mode::Interactive,
            &engine_.Container().Resolve<engine::Storage>()) {
    // The options go in before `host_.Install`, so whatever is made from the container later
    // already finds them. An empty one leaves the settings as they are.
    if (!options.serviceUrl.isEmpty())
        host_.settings.RedirectService(options.serviceUrl);
    if (!options.camera.isEmpty())
        host_.settings.Override("camera", options.camera);
    for (const QString& assignment : options.preferences)
        host::SeedPreference(host_.preferences, assignment);

    host_.Install(Container());
    Container().Bind<engine::WebRequests>().As<engine::IWebRequests>();
    if (clock.IsStepped()) {
        Container().Bind<engine::SilentAudioOutput>().As<engine::IAudioOutput>();
    } else {
        Container().Bind<engine::SpeakerOutput>().As<engine::IAudioOutput>();
        host_.application.FollowWindow(Container().Resolve<engine::Stage>().Window());
    }
    engine::SafeArea::Of(Container().Resolve<engine::Stage>().Window()).SetInsets(ScreenInsets(host_.settings));
    ShowSplashScreen();
}

Game::~Game() {
    // The sink's handler uses the container's logger, so it goes before the engine shuts down.
    errorSink_.reset();
    engine_.Shutdown();
}

void Game::Start() {
    AppInstaller(Container());
    // Set up after the install, which comes before the logger is resolved, and before the services
    // start, so that their first errors are caught too.
    errorSink_.emplace([this, &logger = Container().Resolve<Vantrel::ILogger>()](const rx::Error& error) {
        const auto text = QString::fromStdString(rx::Describe(error));
        // The family is told of a full disk once, whichever write met it; what it refused is left as it was.
        if (rx::ErrorAs<engine::StorageFull>(error))
            return logger.LogWarning("Storage", text);
        logger.LogError("Error", text, true);
        unhandledErrors_.OnNext(text);
    });
    Container().Start();
    Container().Resolve<ZorbelSceneMachine>().StartAt(ZorbelNavigationScenes::Startup);
    // The jaw is the costliest thing the road draws first; its brushing comes long after the start.
    Container().Resolve<engine::Stage>().RehearseBackstage("brushing/jaw/JawBackstage.qml");
}

void Game::ShowSplashScreen() {
    auto& splash = Container().Resolve<engine::Blueprints>().Instantiate(
        "app/SplashScreen.qml", Container().Resolve<engine::Stage>().Overlay(), Container());
    // Acts on the first false only, and no longer than the splash screen lives.
    host_.application.SplashVisible().Where(std::logical_not()).Take(1).Subscribe(splash.Life(), [&splash] {
        // Disabled at once, so that it takes no input in the 0.4 seconds before it is destroyed.
        splash.setEnabled(false);
        splash.After(0.4f, [&splash] { splash.Destroy(); });
    });
}

} // namespace Zorbel
