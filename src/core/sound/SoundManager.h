#pragma once

#include "core/sound/SoundIdentifier.h"
#include "platform/rx/Observable.h"

#include <set>

namespace Vantrel {
class MusicToggle;
}

namespace Zorbel {

class ISoundEngine;

/// The end of a sound, which most callers ignore. The sound plays whether or not it is subscribed to.
class SoundEnd : public rx::Observable<> {
public:
    SoundEnd(const rx::Observable<>& end) : Observable(end) {}
};

/// Plays the sounds of the scene. content/sounds/README.md says where they come from.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    /// The stream completes, without a value, when the sound is over; at once if it loops, is still loading, is already
    /// playing or is unknown.
    virtual SoundEnd Play(const SoundIdentifier& sound, bool loop = false) = 0;
    /// Loops `sound` in place of the present music; an empty identifier stops the music.
    virtual void PlayBackgroundSound(const SoundIdentifier& sound) = 0;
    virtual void Stop(const SoundIdentifier& sound) = 0;
};

/// Starts no music while the music switch is off. What it played ends with it, but for the music, which goes on into
/// the next scene so that a tune that scene plays too is not cut; unless the switch is off by then.
class SoundManager final : public ISoundManager {
public:
    SoundManager(ISoundEngine& soundEngine, Vantrel::MusicToggle& musicToggle)
        : soundEngine_(soundEngine), musicToggle_(musicToggle) {}
    ~SoundManager() override;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    SoundEnd Play(const SoundIdentifier& sound, bool loop = false) override;
    void PlayBackgroundSound(const SoundIdentifier& sound) override;
    void Stop(const SoundIdentifier& sound) override;

private:
    ISoundEngine& soundEngine_;
    Vantrel::MusicToggle& musicToggle_;
    std::set<SoundIdentifier> played_;
};

/// Plays one sound at a time: a newer one cuts the older. For voices.
class SingleSoundManager {
public:
    explicit SingleSoundManager(ISoundManager& soundManager) : soundManager_(soundManager) {}

    SoundEnd Play(const SoundIdentifier& sound, bool loop = false);
    void StopCurrentSound();

private:
    ISoundManager& soundManager_;
    SoundIdentifier currentlyPlayedSound_;
};

} // namespace Zorbel
