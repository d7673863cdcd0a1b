#pragma once

#include "platform/engine/assets/AssetReference.h"

#include <optional>

namespace engine {

/// A sound in a mounted bundle. Loading one is cheap: its file is not opened until it is measured or played.
class AudioClip {
public:
    explicit AudioClip(AssetAddress address, std::optional<double> length = {});
    static AudioClip Read(const AssetAddress& address);

    const AssetAddress& Address() const { return address_; }
    /// In seconds; 0 if the file cannot be decoded.
    double Length() const;

private:
    AssetAddress address_;
    mutable std::optional<double> length_;
};

using AudioClipReference = AssetReference<AudioClip>;

} // namespace engine
