/*
 * Binds sound at two levels: the app gets the engine and the built-in sounds, and a scene gets the
 * downloaded ones. Both go through one template, which pairs a bank type with a sound manager.
 */
#include "core/sound/SoundInstaller.h"

#include "core/assets/GameContent.h"
#include "core/sound/SoundLibrary.h"
#include "core/sound/SoundManager.h"
#include "foundation/localization/Language.h"
#include "foundation/preferences/Toggles.h"
#include "platform/di/Container.h"
#include "platform/engine/time/FrameLoop.h"
#include "platform/engine/time/Random.h"

namespace Zorbel {
namespace {

// A type of its own lets the container make the bank from `GameContent` and lets `InstallSound`
// name it.
struct BuiltInBank : VexoSoundBank {
    BuiltInBank(const GameContent& content, IVexoSoundEngine& engine)
        : VexoSoundBank(content.Sounds().builtIn, engine) {}
};

// Groups three banks into one binding, so that they are registered together and, on destruction,
// unregistered in reverse order.
struct DownloadedBanks {
    DownloadedBanks(const GameContent& content, IVexoSoundEngine& engine, Vantrel::AppSeasonToggle& season,
                    Vantrel::ICurrentLanguageProvider& language)
        : allYear(content.Sounds().downloaded, engine),
          seasonal(content.Sounds().normal, content.Sounds().halloween, season, engine),
          voices(content.Sounds().voices, engine, language) {}

    VexoSoundBank allYear;
    SeasonalSoundBank seasonal;
    LocalizedVexoSoundBank voices;
};

/// The bank is made before the manager, so that whoever has the manager can play at once.
template <class Bank>
void InstallSound(di::Container& container) {
    container.Bind<Bank>();
    container
        .BindFactory<SoundManager>([](di::Container& scope) {
            // The result is not used: resolving the bank makes it, and its constructor registers
            // the sounds.
            scope.Resolve<Bank>();
            return scope.Make<SoundManager>();
        })
        .template As<ISoundManager>()
        .Eager();
}

} // namespace

void BuiltInSoundInstaller(di::Container& app) {
    app.Bind<VexoSoundEngine>().As<ISoundEngine, IVexoSoundEngine>();
    InstallSound<BuiltInBank>(app);
}

void SoundInstaller(di::Container& scene) {
    // No engine is bound here, so the banks need one from a container above.
    InstallSound<DownloadedBanks>(scene);
}

} // namespace Zorbel
