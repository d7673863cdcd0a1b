/*
 * Builds the app's container as the game would, but over a test asset system, a silent audio
 * output and a desktop device with a temporary data folder. Time moves only when a test steps
 * `frames`, so loads finish at moments the test chooses. Scene installers are left to the tests
 * that need them.
 */
#pragma once

#include "core/assets/ContentInstallers.h"
#include "core/assets/GameContent.h"
#include "core/sound/SoundInstaller.h"
#include "foundation/preferences/Toggles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/tests/TestAssets.h"
#include "platform/engine/audio/AudioOutput.h"
#include "platform/host/DesktopHost.h"

#include <gtest/gtest.h>

namespace Zorbel {

/// A stepped engine on a headless device with the game's real content, none of it downloaded yet.
class ContentFixture : public testing::Test {
protected:
    ContentFixture() {
        device.Install(app);
        Vantrel::FeatureToggleInstaller(app);
        // The test assets take the place of `AssetSystemInstaller`; `ContentInstaller` needs some
        // `engine::AssetSystem` to be bound.
        app.BindInstance(*assets.system);
        app.BindInstance(audio).As<engine::IAudioOutput>();
        ContentInstaller(app);
    }
    // Nodes go here, while the engine and the container they were made from still exist.
    ~ContentFixture() override {
        for (const auto& node : nodes_)
            engine::Blueprints::DestroyNow(node);
    }

    const GameContent& Content() { return app.Resolve<GameContent>(); }

    /// Puts a blueprint on the stage.
    engine::Node& Show(const engine::Blueprint& blueprint, const di::Installer& bindings = {}) {
        auto& layer = app.Resolve<engine::Stage>().SceneLayer();
        return *nodes_.emplace_back(&app.Resolve<engine::Blueprints>().Instantiate(blueprint, layer, app, bindings));
    }

    // The order matters: members are built from those above them and destroyed in reverse.
    QTemporaryDir dataFolder;
    engine::Clock clock{QDateTime({2026, 3, 2}, {10, 0})};
    engine::Engine game{clock, engine::MakeOffscreenSurface({432, 936}), 1};
    engine::FrameLoop& frames = game.Loop();
    host::DesktopHost device{dataFolder.path(), clock, frames};
    engine::TestAssets assets{frames};
    engine::SilentAudioOutput audio;
    di::Container app{&game.Container()};

private:
    // A `QPointer` turns null if its node is destroyed earlier, so none is left dangling.
    std::vector<QPointer<engine::Node>> nodes_;
};

} // namespace Zorbel
