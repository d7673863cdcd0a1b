#pragma once

#include "platform/engine/audio/AudioClip.h"

#include <QStringList>
#include <memory>

namespace engine {

/// One playing clip. Destroying it stops the sound. It does not report its end, which a device cannot be relied on
/// for: wait the clip's length on the game clock.
class AudioSource {
public:
    virtual ~AudioSource() = default;
};

/// Where sounds go. It must outlive its sources.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    [[nodiscard]] virtual std::unique_ptr<AudioSource> Play(const AudioClip& clip, bool loop) = 0;
};

/// Makes no sound and only remembers, by asset id, what would be heard. For stepped time.
class SilentAudioOutput final : public IAudioOutput {
public:
    std::unique_ptr<AudioSource> Play(const AudioClip& clip, bool loop) override;

    const QStringList& Playing() const { return playing_; }
    /// Everything started so far, in order.
    const QStringList& Started() const { return started_; }

private:
    QStringList playing_;
    QStringList started_;
};

} // namespace engine
