#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <span>

namespace engine {

/// The content build gives every clip this rate and one channel.
inline constexpr int kSampleRate = 32000;

/// Decodes an Ogg Vorbis clip piece by piece. A file that is missing or damaged decodes as no samples.
class ClipDecoder {
public:
    explicit ClipDecoder(const QString& path, bool loop = false);
    ~ClipDecoder();

    double Length() const;
    /// Fills the front of `samples` and returns how many it wrote: fewer than asked only at the end of a one-shot.
    std::size_t Read(std::span<std::int16_t> samples);

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
    bool loop_;
};

} // namespace engine
