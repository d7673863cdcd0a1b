/*
 * Represents a sound by its address and puts off decoding until its length is asked for.
 */
#include "platform/engine/audio/AudioClip.h"

#include "platform/engine/assets/Assets.h"
#include "platform/engine/audio/ClipDecoder.h"

#include <QFile>

namespace engine {

AudioClip::AudioClip(AssetAddress address, std::optional<double> length)
    : address_(std::move(address)), length_(length) {}

AudioClip AudioClip::Read(const AssetAddress& address) {
    if (!QFile::exists(MountedPath(address)))
        throw std::runtime_error("There is no such sound");
    return AudioClip(address);
}

double AudioClip::Length() const {
    // The decoder lives only for this line. Its result is kept, even a 0, so the file is measured
    // once.
    if (!length_)
        length_ = ClipDecoder(MountedPath(address_)).Length();
    return *length_;
}

} // namespace engine
