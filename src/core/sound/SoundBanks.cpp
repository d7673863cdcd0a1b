/*
 * Ties the registration of sounds in the engine to the lifetime of bank objects. The seasonal bank
 * picks its map once, while the localized one replaces its inner bank at each change of language.
 */
#include "core/sound/SoundBanks.h"

#include "foundation/localization/Language.h"
#include "foundation/preferences/Toggles.h"

namespace Zorbel {
namespace {

const engine::AudioClipReference& ClipIn(Vantrel::Language language, const LocalizedAudioClip& clips) {
    switch (language) {
    case Vantrel::Language::FRA: return clips.FR;
    case Vantrel::Language::SPA: return clips.ES;
    case Vantrel::Language::CHI: return clips.CN;
    case Vantrel::Language::RUS: return clips.RU;
    default: return clips.EN;
    }
}

SoundMap SoundsIn(Vantrel::Language language, const LocalizedSoundMap& map) {
    SoundMap sounds;
    // The fallback works per sound: in French, a sound without a French clip gets the English one
    // while the others stay French.
    for (const auto& [sound, clips] : map)
        sounds[sound] = ClipIn(language, clips).IsSet() ? ClipIn(language, clips) : clips.EN;
    return sounds;
}

} // namespace

VexoSoundBank::VexoSoundBank(SoundMap map, IVexoSoundEngine& vexoSoundEngine)
    : map_(std::move(map)), engine_(vexoSoundEngine) {
    // Registers the member, as the parameter has been moved from. The destructor unregisters the
    // same map, so it must not change in between.
    engine_.Register(map_);
}

VexoSoundBank::~VexoSoundBank() {
    engine_.UnRegister(map_);
}

SeasonalSoundBank::SeasonalSoundBank(const SoundMap& normal, const SoundMap& halloween,
                                     Vantrel::AppSeasonToggle& appSeasonToggle, IVexoSoundEngine& vexoSoundEngine)
    : VexoSoundBank(appSeasonToggle.IsHalloweenSeason() ? halloween : normal, vexoSoundEngine) {}

// `following_` is declared last, so `map_` and `bank_` exist before a callback can run, and the
// subscription ends before they do.
LocalizedVexoSoundBank::LocalizedVexoSoundBank(LocalizedSoundMap map, IVexoSoundEngine& vexoSoundEngine,
                                               Vantrel::ICurrentLanguageProvider& languageManager)
    : map_(std::move(map)),
      following_(languageManager.CurrentLanguage().Subscribe([this, &vexoSoundEngine](Vantrel::Language language) {
          // `emplace` destroys the old bank before it makes the new one, so the old clips are
          // unregistered before the same identifiers are registered again.
          bank_.emplace(SoundsIn(language, map_), vexoSoundEngine);
      })) {}

} // namespace Zorbel
