/*
 * Plays sounds through the shared engine and remembers them, so that a manager's sounds stop when
 * it is destroyed.
 */
#include "core/sound/SoundManager.h"

#include "core/sound/VexoSoundEngine.h"
#include "foundation/preferences/Toggles.h"

namespace Zorbel {

SoundManager::~SoundManager() {
    for (const SoundIdentifier& sound : played_)
        soundEngine_.Stop(sound);
    // An empty identifier means no music. With the toggle on, the music is left playing.
    if (!musicToggle_.Enabled())
        soundEngine_.PlayBackgroundSound({});
}

SoundEnd SoundManager::Play(const SoundIdentifier& sound, bool loop) {
    played_.insert(sound);
    return soundEngine_.Play(sound, loop);
}

void SoundManager::PlayBackgroundSound(const SoundIdentifier& sound) {
    if (musicToggle_.Enabled())
        soundEngine_.PlayBackgroundSound(sound);
}

void SoundManager::Stop(const SoundIdentifier& sound) {
    // The sound stays in `played_`, so the destructor stops it again.
    soundEngine_.Stop(sound);
}

SoundEnd SingleSoundManager::Play(const SoundIdentifier& sound, bool loop) {
    // Stopping comes first; otherwise replaying the same sound would stop the new playback.
    StopCurrentSound();
    currentlyPlayedSound_ = sound;
    return soundManager_.Play(sound, loop);
}

void SingleSoundManager::StopCurrentSound() {
    if (currentlyPlayedSound_.IsSet())
        soundManager_.Stop(std::exchange(currentlyPlayedSound_, {}));
}

} // namespace Zorbel
