#pragma once

#include "platform/engine/audio/AudioOutput.h"

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

class ClipDecoder;

/// Adds up the playing clips. The game's thread starts and stops them while the audio thread takes samples.
class Mixer final : public IAudioOutput {
public:
    std::unique_ptr<AudioSource> Play(const AudioClip& clip, bool loop) override;
    /// Writes the next samples; silence where nothing plays.
    void Mix(std::span<std::int16_t> samples);

private:
    class Source;

    std::mutex mutex_;
    std::vector<ClipDecoder*> playing_;
    std::vector<std::int16_t> decoded_;
};

} // namespace engine
