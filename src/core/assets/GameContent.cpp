/*
 * Turns short keys into assets by way of two index files, `worlds.json` and `gear.json`. A key is
 * read as a pointer into an index, the name found there becomes an asset path, and the asset
 * system hands out the built-in asset behind it. The single objects are returned by reference and
 * belong to the asset system, while the gear and download lists are built anew on each call.
 */
#include "core/assets/GameContent.h"

#include "core/sound/SoundLibrary.h"
#include "foundation/preferences/Toggles.h"
#include "platform/data/Json.h"

namespace Zorbel {
namespace {

// The part after `#` points into the JSON: "lastWorld" gives "worlds/worlds.json#/lastWorld",
// which is the value of that key alone.
QString InWorldsFile(const QString& pointer) {
    return "worlds/worlds.json#/" + pointer;
}

QString WorldFolder(const QString& pointer) {
    return data::FromJson<QString>(engine::ReadJsonAsset({InWorldsFile(pointer)}));
}

data::Json GearEntry(const QString& key) {
    return engine::ReadJsonAsset({"gear/gear.json#/" + key});
}

// Names in `gear.json` are relative to the folder "gear/", so the prefix is added here and must
// not be in the file.
template <class T>
engine::AssetReference<T> GearFile(const data::Json& name) {
    return engine::AssetReference<T>("gear/" + data::FromJson<QString>(name));
}

template <class T>
std::vector<engine::AssetReference<T>> GearList(const QString& key) {
    std::vector<engine::AssetReference<T>> list;
    for (const data::Json& name : GearEntry(key))
        list.push_back(GearFile<T>(name));
    return list;
}

// Drops the asset type, so that worlds, jaws and beams can share one kind of list.
AssetList Untyped(const auto& references) {
    return {references.begin(), references.end()};
}

} // namespace

GameContent::WorldListReference GameContent::WorldsReference() {
    return WorldListReference(InWorldsFile("worlds"));
}

GameContent::WorldListReference GameContent::MaskWorldsReference() {
    return WorldListReference(InWorldsFile("maskWorlds"));
}

const WorldDescriptorAssetList& GameContent::Worlds() const {
    return assets_.BuiltIn(WorldsReference());
}

const WorldDescriptorAssetList& GameContent::MaskWorlds() const {
    return assets_.BuiltIn(MaskWorldsReference());
}

const WorldDescriptor& GameContent::FirstWorld() const {
    // Index 0 of the array "worlds", so reordering the map in the file also changes the first
    // world.
    return WorldAt("worlds/0");
}

const WorldDescriptor& GameContent::SeasonWorld(Vantrel::AppSeason season) const {
    return WorldAt("seasons/" + data::EnumName(season));
}

const WorldDescriptor& GameContent::LastWorld() const {
    return WorldAt("lastWorld");
}

const WorldDescriptor& GameContent::TimedBrushingWorld() const {
    return WorldAt("timedBrushing");
}

const WorldDescriptor& GameContent::NoMaskWorld() const {
    return WorldAt("noMask");
}

const WorldDescriptor* GameContent::FindWorld(const QString& id) const {
    // The last world is not in the list of mask worlds, so it has to be compared by itself.
    if (LastWorld().Id() == id)
        return &LastWorld();
    for (const WorldReference& reference : MaskWorlds()) {
        if (const WorldDescriptor& world = assets_.BuiltIn(reference); world.Id() == id)
            return &world;
    }
    return nullptr;
}

const engine::Sprite& GameContent::TimerIsland() const {
    return assets_.BuiltIn(engine::SpriteReference("worlds/" + WorldFolder("timerIsland") + "/island.svg"));
}

JawDescriptorList GameContent::Jaws() const {
    return GearList<JawDescriptor>("jaws");
}

BeamDescriptorList GameContent::Beams() const {
    return GearList<BeamDescriptor>("beams");
}

const JawDescriptor& GameContent::DefaultJaw() const {
    return assets_.BuiltIn(GearFile<JawDescriptor>(GearEntry("defaultJaw")));
}

const BeamDescriptor& GameContent::DefaultBeam() const {
    return assets_.BuiltIn(GearFile<BeamDescriptor>(GearEntry("defaultBeam")));
}

const SoundLibrary& GameContent::Sounds() const {
    return assets_.BuiltIn(engine::AssetReference<SoundLibrary>("sounds/banks.json"));
}

DownloadableLists GameContent::Downloads() const {
    // Worlds on the map are mandatory, so they are taken out of the optional list and no world is
    // in both. With mask worlds A, B and C and map worlds A and B, only C is left as optional.
    AssetList shopWorlds = Untyped(MaskWorlds());
    for (const engine::AssetAddress& world : Worlds())
        std::erase(shopWorlds, world);
    return {{.mandatory = true, .assets = Untyped(Worlds())},
            {.mandatory = false, .assets = shopWorlds},
            {.mandatory = true, .assets = Sounds().necessarySounds},
            {.mandatory = false, .assets = Sounds().optionalSounds},
            {.mandatory = true, .assets = Untyped(Jaws())},
            {.mandatory = true, .assets = Untyped(Beams())}};
}

// Two steps: the index gives the folder's name, and the folder gives the reference to the
// descriptor.
const WorldDescriptor& GameContent::WorldAt(const QString& pointer) const {
    return assets_.BuiltIn(WorldInFolder(WorldFolder(pointer)));
}

} // namespace Zorbel
