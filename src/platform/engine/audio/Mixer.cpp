/*
 * Sums the clips that are playing into one block of samples. A source registers its decoder for as
 * long as it exists, and the mutex guards that list and the decoders while a block is mixed.
 */
#include "platform/engine/audio/Mixer.h"

#include "platform/engine/assets/Assets.h"
#include "platform/engine/audio/ClipDecoder.h"

#include <algorithm>

namespace engine {

class Mixer::Source final : public AudioSource {
public:
    // The decoder reads its file before the lock is taken, so mixing does not wait for that.
    Source(Mixer& mixer, const QString& path, bool loop) : mixer_(mixer), decoder_(path, loop) {
        const std::scoped_lock lock(mixer_.mutex_);
        mixer_.playing_.push_back(&decoder_);
    }
    // Unlisting comes before decoder_ is destroyed, and the lock waits for a block in progress.
    ~Source() override {
        const std::scoped_lock lock(mixer_.mutex_);
        std::erase(mixer_.playing_, &decoder_);
    }

private:
    Mixer& mixer_;
    ClipDecoder decoder_;
};

std::unique_ptr<AudioSource> Mixer::Play(const AudioClip& clip, bool loop) {
    return std::make_unique<Source>(*this, MountedPath(clip.Address()), loop);
}

void Mixer::Mix(std::span<std::int16_t> samples) {
    const std::scoped_lock lock(mutex_);
    std::ranges::fill(samples, 0);
    decoded_.resize(samples.size());
    for (ClipDecoder* decoder : playing_) {
        const std::size_t count = decoder->Read(decoded_);
        // The sum is an int, so 30000 + 10000 is cut to 32767 and does not wrap around.
        for (std::size_t index = 0; index < count; ++index)
            samples[index] = static_cast<std::int16_t>(std::clamp(samples[index] + decoded_[index], -32768, 32767));
    }
}

} // namespace engine
