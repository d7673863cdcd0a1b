#pragma once

#include "platform/engine/audio/Mixer.h"

class QThread;

namespace engine {

/// Plays on the default audio device, which it does not look for until the first sound. Without one it is silent.
class SpeakerOutput final : public IAudioOutput {
public:
    SpeakerOutput();
    ~SpeakerOutput() override;

    std::unique_ptr<AudioSource> Play(const AudioClip& clip, bool loop) override;

private:
    void OpenDevice();

    Mixer mixer_;
    std::once_flag opened_;
    /// Feeds the device, so that the music does not stutter while the game builds a scene.
    std::unique_ptr<QThread> thread_;
};

} // namespace engine
