/*
 * Loads the clips that banks register and plays each sound from at most one source. Register
 * starts the loads; OnClipLoaded files each clip and starts the sound if Play was asked for it in
 * the meantime. Registrations and sounding sources are kept in separate maps under the same key,
 * so a bank can go while its sound plays on. The music is an ordinary looping sound whose key is
 * remembered.
 */
#include "core/sound/VexoSoundEngine.h"

#include "platform/engine/time/FrameLoop.h"
#include "platform/engine/time/Random.h"

namespace Zorbel {

VexoSoundEngine::VexoSoundEngine(IAssetLoaderT<engine::AudioClip>& clipLoader, engine::IAudioOutput& output,
                                 engine::FrameLoop& frames, engine::Random& random)
    : clipLoader_(clipLoader), output_(output), frames_(frames), random_(random) {}

void VexoSoundEngine::Register(const SoundMap& map) {
    // Checks the whole map before the next loop touches anything, so a clash in the last entry
    // leaves the earlier ones unregistered.
    for (const auto& [sound, reference] : map) {
        const auto known = sounds_.find(sound);
        if (known != sounds_.end() && !known->second.clips.empty() && known->second.reference != reference)
            throw std::invalid_argument("Cannot add SoundMap which contains an already registered key.");
    }
    for (const auto& [sound, reference] : map) {
        Registered& registered = sounds_[sound];
        if (registered.holders++ > 0 && registered.reference == reference)
            continue;
        registered.reference = reference;
        // Set before subscribing, since a load that answers at once clears it in OnClipLoaded.
        registered.loading = true;
        clipLoader_.LoadAsset(reference).Subscribe(
            registered.loads, [this, id = sound](const engine::AudioClip* clip) { OnClipLoaded(id, clip); });
    }
}

void VexoSoundEngine::UnRegister(const SoundMap& map) {
    for (const auto& [sound, reference] : map) {
        if (const auto known = sounds_.find(sound); known != sounds_.end() && --known->second.holders <= 0)
            sounds_.erase(known);
    }
}

rx::Observable<> VexoSoundEngine::Play(const SoundIdentifier& sound, bool loop) {
    const auto known = sounds_.find(sound);
    if (known == sounds_.end() || soundsPlaying_.contains(sound))
        return rx::Empty();
    Registered& registered = known->second;
    // The first request decides: Play(x, true) and then Play(x, false) while loading leaves true
    // waiting.
    if (registered.loading)
        registered.awaitedLoop = registered.awaitedLoop.value_or(loop);
    else if (!registered.clips.empty())
        return PlaySound(sound, *random_.Pick(registered.clips), loop);
    return rx::Empty();
}

void VexoSoundEngine::PlayBackgroundSound(const SoundIdentifier& sound) {
    if (backgroundSound_ != sound)
        Stop(std::exchange(backgroundSound_, sound));
    std::ignore = Play(sound, true);
}

void VexoSoundEngine::Stop(const SoundIdentifier& sound) {
    soundsPlaying_.erase(sound);
    if (const auto known = sounds_.find(sound); known != sounds_.end())
        known->second.awaitedLoop.reset();
}

void VexoSoundEngine::OnClipLoaded(const SoundIdentifier& sound, const engine::AudioClip* clip) {
    Registered& registered = sounds_.at(sound);
    // Must be cleared before the Play below, which would otherwise only put the request back to
    // wait. A null clip adds nothing, but the waiting request is used up all the same.
    registered.loading = false;
    if (clip)
        registered.clips.push_back(clip);
    if (const auto loop = std::exchange(registered.awaitedLoop, std::nullopt))
        std::ignore = Play(sound, *loop);
}

rx::Observable<> VexoSoundEngine::PlaySound(const SoundIdentifier& sound, const engine::AudioClip& clip, bool loop) {
    Playing& playing = soundsPlaying_[sound];
    playing.source = output_.Play(clip, loop);
    if (loop)
        return rx::Empty();

    // Two timers: stopping the sound cancels its removal, which would hit a replay, but not the news of its end.
    const rx::Duration length = rx::Seconds(clip.Length());
    // A 5 s sound stopped and replayed at 1 s is removed at 6 s; the first play's timer went with
    // its entry in Stop.
    playing.end = frames_.After(length, [this, sound] { soundsPlaying_.erase(sound); });
    const auto ended = std::make_shared<rx::Subject<>>();
    lifetime_.Add(frames_.After(length, [ended] { ended->OnCompleted(); }));
    return *ended;
}

} // namespace Zorbel
