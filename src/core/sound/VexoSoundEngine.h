#pragma once

#include "core/assets/AssetLoader.h"
#include "core/sound/SoundIdentifier.h"
#include "platform/engine/audio/AudioOutput.h"

namespace engine {
class FrameLoop;
class Random;
} // namespace engine

namespace Zorbel {

using SoundMap = std::map<SoundIdentifier, engine::AudioClipReference>;

/// Plays sounds as `ISoundManager` describes, whatever the music switch says.
class ISoundEngine {
public:
    virtual ~ISoundEngine() = default;
    virtual rx::Observable<> Play(const SoundIdentifier& sound, bool loop) = 0;
    virtual void PlayBackgroundSound(const SoundIdentifier& sound) = 0;
    virtual void Stop(const SoundIdentifier& sound) = 0;
};

/// A sound engine to which banks give their clips.
class IVexoSoundEngine : public ISoundEngine {
public:
    /// Starts loading the clips; throws, and registers nothing, if one of the sounds is already loaded with another
    /// clip. A sound that another bank holds with the same clip is held by both, and loaded once.
    virtual void Register(const SoundMap& map) = 0;
    /// Forgets the clips, loaded or not, that no other bank holds. What is playing plays on.
    virtual void UnRegister(const SoundMap& map) = 0;
};

/// Keeps at most one source for each sound, and one sound as the music. All of them end with the engine.
class VexoSoundEngine final : public IVexoSoundEngine {
public:
    VexoSoundEngine(IAssetLoaderT<engine::AudioClip>& clipLoader, engine::IAudioOutput& output,
                    engine::FrameLoop& frames, engine::Random& random);

    void Register(const SoundMap& map) override;
    void UnRegister(const SoundMap& map) override;
    rx::Observable<> Play(const SoundIdentifier& sound, bool loop) override;
    void PlayBackgroundSound(const SoundIdentifier& sound) override;
    void Stop(const SoundIdentifier& sound) override;

private:
    struct Registered {
        /// More than one if several banks registered the sound, with other clips, while it was loading.
        std::vector<const engine::AudioClip*> clips;
        engine::AudioClipReference reference;
        /// The banks that hold it. The next scene's come before the last scene's have gone.
        int holders = 0;
        bool loading = false;
        /// Set, to its loop flag, by a `Play` that is waiting for the clip.
        std::optional<bool> awaitedLoop;
        rx::Lifetime loads;
    };
    struct Playing {
        std::unique_ptr<engine::AudioSource> source;
        rx::Subscription end;
    };

    void OnClipLoaded(const SoundIdentifier& sound, const engine::AudioClip* clip);
    rx::Observable<> PlaySound(const SoundIdentifier& sound, const engine::AudioClip& clip, bool loop);

    IAssetLoaderT<engine::AudioClip>& clipLoader_;
    engine::IAudioOutput& output_;
    engine::FrameLoop& frames_;
    engine::Random& random_;
    std::map<SoundIdentifier, Registered> sounds_;
    std::map<SoundIdentifier, Playing> soundsPlaying_;
    SoundIdentifier backgroundSound_;
    rx::Lifetime lifetime_;
};

} // namespace Zorbel
