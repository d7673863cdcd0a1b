/*
 * Turns a world's JSON file into a descriptor, and the list of world folders into references. One
 * file serves several readers: the descriptor takes the rules and masks, and its references to the
 * map island, the island screen and the brushing scene carry the same address, to be read by their
 * own types. Pictures and the tune are found by fixed names relative to that file.
 */
#include "core/worlds/WorldDescriptor.h"

#include "platform/data/Json.h"

namespace Zorbel {
namespace {

struct RangeRecord {
    int min;
    int max;
    DATA_FIELDS(min, max)
};

/// The keys of a world's file that map straight to fields of its descriptor.
void ReadRules(const data::Json& json, WorldDescriptor& descriptor) {
    // A missing key leaves the field as it is, so the defaults in `WorldDescriptor` hold, such as
    // 15 levels.
    const auto read = [&]<class T>(const char* key, T& field) { field = json.value(key, field); };
    read("world", descriptor.world);
    read("id", descriptor.id);
    read("levelsCount", descriptor.levelsCount);
    read("firstStarThreshold", descriptor.firstStarThreshold);
    read("starsToUnlock", descriptor.starsToUnlock);
    read("saveStarsInProgress", descriptor.saveStarsInProgress);
    read("giftsPerLevel", descriptor.giftsPerLevel);
    // Must come after both the level count and the gifts are read. With 15 levels and 3 gifts
    // named, 12 entries of diamonds are added; gifts beyond the last level are dropped.
    // `BrushingGiftType` relies on one entry per level.
    descriptor.giftsPerLevel.resize(descriptor.levelsCount, BrushingGiftType::Diamonds);
    if (json.contains("diamondsGift")) {
        // `IntRange` throws if the file has these the wrong way round.
        const auto [min, max] = json["diamondsGift"].get<RangeRecord>();
        descriptor.diamondsGift = IntRange(min, max);
    }
}

/// The addresses of the elements of the list that the file has under `key`.
std::vector<engine::AssetAddress> ElementsOf(const engine::AssetAddress& file, const data::Json& json,
                                             const char* key) {
    // The number of addresses made so far is also the next index: the first mask is at
    // `#/masks/0`, the second at `#/masks/1`. A missing key gives an empty list.
    std::vector<engine::AssetAddress> elements;
    while (json.contains(key) && elements.size() < json[key].size())
        elements.push_back({QString("%1#/%2/%3").arg(file.id, key).arg(elements.size())});
    return elements;
}

} // namespace

WorldDescriptor WorldDescriptor::Read(const engine::AssetAddress& address) {
    const data::Json json = engine::ReadJsonAsset(address);
    WorldDescriptor descriptor;
    ReadRules(json, descriptor);
    for (const engine::AssetAddress& mask : ElementsOf(address, json, "masks"))
        descriptor.maskDescriptors.push_back(MaskDescriptor::Read(mask));

    descriptor.worldAsset.id = address.id;
    descriptor.shopIslandSprite.id = engine::ResolveAssetName(address, "island.svg");
    // Without levels the reference keeps its default, and likewise those of the brushing scene
    // without monsters.
    if (!ElementsOf(address, json, "levels").empty())
        descriptor.detailedWorldAsset.id = address.id;
    if (!ElementsOf(address, json, "monsters").empty()) {
        descriptor.brushingSceneAssets.id = address.id;
        descriptor.brushingSceneMonsters.id = address.id;
        descriptor.monstersIconSprite.id = engine::ResolveAssetName(address, "monsters.svg");
    }
    return descriptor;
}

// The pointers lead into this descriptor's own vector, so they hold only while it lives and its
// masks are not changed.
MaskList WorldDescriptor::MaskDescriptors() const {
    MaskList masks;
    for (const MaskDescriptor& mask : maskDescriptors)
        masks.push_back(&mask);
    return masks;
}

BrushingSceneAssets BrushingSceneAssets::Read(const engine::AssetAddress& address) {
    return {.background = engine::BlueprintData::Read(address),
            .hudBackground = engine::Sprite::Read({engine::ResolveAssetName(address, "hud.svg")}),
            .worldMusic = engine::ResolveAssetName(address, "tune")};
}

BrushingSceneMonsters BrushingSceneMonsters::Read(const engine::AssetAddress& address) {
    BrushingSceneMonsters all;
    for (const engine::AssetAddress& monster : ElementsOf(address, engine::ReadJsonAsset(address), "monsters"))
        all.monsters.push_back(engine::BlueprintData::Read(monster));
    return all;
}

WorldReference WorldInFolder(const QString& folder) {
    return WorldReference("worlds/" + folder + "/world.json");
}

// The order of the folder names becomes the order of the worlds, and with it the meaning of each
// `worldIndex`.
WorldDescriptorAssetList WorldDescriptorAssetList::Read(const engine::AssetAddress& address) {
    WorldDescriptorAssetList worlds;
    for (const QString& folder : data::FromJson<std::vector<QString>>(engine::ReadJsonAsset(address)))
        worlds.push_back(WorldInFolder(folder));
    return worlds;
}

} // namespace Zorbel
