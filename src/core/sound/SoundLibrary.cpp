/*
 * Reads the JSON list of sounds and sorts it into banks to register and lists of assets to fetch.
 */
#include "core/sound/SoundLibrary.h"

#include "platform/data/Json.h"
#include "platform/engine/assets/Assets.h"

namespace Zorbel {
namespace {

SoundMap ReadBank(const data::Json& bank) {
    SoundMap sounds;
    for (const auto& [name, asset] : bank.items())
        sounds[QString::fromStdString(name)].id = asset.get<QString>();
    return sounds;
}

void AddClips(const SoundMap& sounds, SoundAssetMap& list) {
    for (const auto& [sound, clip] : sounds)
        list.push_back(clip);
}

} // namespace

SoundLibrary SoundLibrary::Read(const engine::AssetAddress& address) {
    const data::Json banks = engine::ReadJsonAsset(address);
    SoundLibrary library{.builtIn = ReadBank(banks.at("builtIn")),
                         .downloaded = ReadBank(banks.at("effects")),
                         .halloween = ReadBank(banks.at("halloween"))};
    // Music is kept apart until both lists are filled, because the merge below would mix it with
    // the necessary effects.
    SoundMap music = ReadBank(banks.at("music"));
    AddClips(library.downloaded, library.necessarySounds);
    AddClips(music, library.optionalSounds);
    AddClips(library.halloween, library.optionalSounds);
    library.downloaded.merge(music);
    // Moves the everyday clip of each Halloween sound from `downloaded` to `normal`. For a name
    // that `downloaded` lacks, `extract` gives an empty node and the insert does nothing.
    for (const auto& [sound, clip] : library.halloween)
        library.normal.insert(library.downloaded.extract(sound));

    for (const auto& [name, languages] : banks.at("voices").items()) {
        SoundMap clips = ReadBank(languages);
        // Must come before the lookups below: `clips["fr"]` adds an unset entry when French is
        // missing, which would otherwise be listed too.
        AddClips(clips, library.necessarySounds);
        library.voices[QString::fromStdString(name)] = {
            .FR = clips["fr"], .CN = clips["zh"], .EN = clips["en"], .ES = clips["es"], .RU = clips["ru"]};
    }
    return library;
}

} // namespace Zorbel
