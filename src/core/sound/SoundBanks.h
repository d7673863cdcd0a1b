#pragma once

#include "core/sound/VexoSoundEngine.h"

namespace Vantrel {
class AppSeasonToggle;
class ICurrentLanguageProvider;
} // namespace Vantrel

namespace Zorbel {

/// One voice in each language; any may be unset.
struct LocalizedAudioClip {
    engine::AudioClipReference FR, CN, EN, ES, RU;
};

using LocalizedSoundMap = std::map<SoundIdentifier, LocalizedAudioClip>;

/// Keeps its sounds registered for as long as it lives.
class VexoSoundBank {
public:
    VexoSoundBank(SoundMap map, IVexoSoundEngine& vexoSoundEngine);
    ~VexoSoundBank();
    VexoSoundBank(const VexoSoundBank&) = delete;
    VexoSoundBank& operator=(const VexoSoundBank&) = delete;

private:
    SoundMap map_;
    IVexoSoundEngine& engine_;
};

/// The sounds of the season in which it was made.
class SeasonalSoundBank : public VexoSoundBank {
public:
    SeasonalSoundBank(const SoundMap& normal, const SoundMap& halloween, Vantrel::AppSeasonToggle& appSeasonToggle,
                      IVexoSoundEngine& vexoSoundEngine);
};

/// The voices of the current language, English where it has none.
class LocalizedVexoSoundBank {
public:
    LocalizedVexoSoundBank(LocalizedSoundMap map, IVexoSoundEngine& vexoSoundEngine,
                           Vantrel::ICurrentLanguageProvider& languageManager);

private:
    LocalizedSoundMap map_;
    std::optional<VexoSoundBank> bank_;
    rx::Subscription following_;
};

} // namespace Zorbel
