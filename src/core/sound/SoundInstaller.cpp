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

struct BuiltInBank : VexoSoundBank {
    BuiltInBank(const GameContent& content, IVexoSoundEngine& engine)
        : VexoSoundBank(content.Sounds().builtIn, engine) {}
};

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

/// The banks are made before the manager, so that whoever has the manager can play at once.
template <class... Banks>
void InstallSound(di::Container& container) {
    container.Bind<VexoSoundEngine>().As<ISoundEngine, IVexoSoundEngine>();
    (container.Bind<Banks>(), ...);
    container
        .BindFactory<SoundManager>([](di::Container& scene) {
            (scene.Resolve<Banks>(), ...);
            return scene.Make<SoundManager>();
        })
        .template As<ISoundManager>()
        .Eager();
}

} // namespace

void SoundInstaller(di::Container& container) {
    InstallSound<BuiltInBank, DownloadedBanks>(container);
}

void BuiltInSoundInstaller(di::Container& container) {
    InstallSound<BuiltInBank>(container);
}

} // namespace Zorbel
