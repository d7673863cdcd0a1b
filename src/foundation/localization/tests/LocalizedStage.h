/*
 * Runs an engine on an offscreen surface with the localization bindings in place, so that tests
 * can show blueprints, switch the language and advance frames by hand. The constructor binds the
 * fake device, the preferences and the logger, then runs the installers that rely on them.
 */
#pragma once

#include "foundation/localization/Language.h"
#include "foundation/localization/LocalizationInstallers.h"
#include "foundation/logging/Logger.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "platform/engine/Engine.h"
#include "platform/host/Device.h"

#include <gtest/gtest.h>

namespace Vantrel {

// Locale and region are read afresh on each call, so a test can change them between building one
// manager and the next.
struct FakeDevice : host::IDevice {
    QString Model() const override { return {}; }
    QString OperatingSystem() const override { return {}; }
    QLocale Locale() const override { return locale; }
    QString RegionCode() const override { return region; }
    float Dpi() const override { return 0; }

    QLocale locale{QLocale::English};
    QString region;
};

/// A running engine with texts, preferences and a log. Any reported error fails the test.
class LocalizedStage : public testing::Test {
protected:
    LocalizedStage() {
        container.BindInstance<host::IDevice>(device);
        container.BindInstance<IPersistentKeyValueStorage>(prefs);
        container.BindInstance<ILogger>(logger);
        LanguageInstaller(container);
        TypographyInstaller(container);
    }

    template <class T>
    T& Show(const engine::Blueprint& blueprint) {
        // The blueprint goes into the overlay of the stage and must contain a `T`, since the
        // result of `Find` is dereferenced unchecked.
        auto& overlay = container.Resolve<engine::Stage>().Overlay();
        return *container.Resolve<engine::Blueprints>().Instantiate(blueprint, overlay, container).Find<T>();
    }

    void Speak(Language language) { container.Resolve<ICurrentLanguageProvider>().SetLanguage(language); }
    void Step(rx::Duration duration = engine::FrameLoop::kFrame) { game.Loop().Step(duration); }

    // Declared first, so it exists before the engine starts and until the engine has gone.
    rx::ErrorSink errors{[](const rx::Error& error) { ADD_FAILURE() << rx::Describe(error); }};
    engine::Clock clock{QDateTime::fromSecsSinceEpoch(0)};
    FakeDevice device;
    InMemoryPrefs prefs;
    Logger logger{clock};
    // Declared below the clock, device, preferences and logger. Members are destroyed in reverse
    // order, so these outlive the engine whose container refers to them.
    engine::Engine game{clock, engine::MakeOffscreenSurface({432, 936}), 1};
    di::Container& container = game.Container();
};

} // namespace Vantrel
