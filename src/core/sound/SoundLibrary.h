#pragma once

#include "core/sound/SoundBanks.h"

namespace Zorbel {

using SoundAssetMap = std::vector<engine::AssetAddress>;

/// Every sound of the game, as the content build sorted them. No sound is in two banks.
struct SoundLibrary {
    SoundMap builtIn;
    SoundMap downloaded;
    /// The sounds that change with the season, as they are in each.
    SoundMap normal;
    SoundMap halloween;
    LocalizedSoundMap voices;

    /// Effects and voices.
    SoundAssetMap necessarySounds;
    /// Music.
    SoundAssetMap optionalSounds;

    static SoundLibrary Read(const engine::AssetAddress& address);
};

} // namespace Zorbel
