#pragma once

#include "core/worlds/IWorldDescriptor.h"
#include "core/worlds/IntRange.h"

namespace Zorbel {

/// A world as its `world.json` describes it. content/README.md explains the fields.
struct WorldDescriptor : IWorldDescriptor {
    WorldEnum world = WorldEnum::Bathroom;
    QString id;
    int levelsCount = 15;
    int firstStarThreshold = 60;
    int starsToUnlock = 0;
    bool saveStarsInProgress = true;
    BrushingSceneAssetsReference brushingSceneAssets;
    BrushingSceneMonstersReference brushingSceneMonsters;
    engine::BlueprintReference worldAsset;
    engine::BlueprintReference detailedWorldAsset;
    engine::SpriteReference shopIslandSprite;
    engine::SpriteReference monstersIconSprite;
    std::vector<MaskDescriptor> maskDescriptors;
    IntRange diamondsGift{5, 50};
    std::vector<Zorbel::BrushingGiftType> giftsPerLevel;

    /// Levels for which the file names no gift give diamonds.
    static WorldDescriptor Read(const engine::AssetAddress& address);

    WorldEnum World() const override { return world; }
    QString Id() const override { return id; }
    BrushingSceneAssetsReference BrushingSceneAssets() const override { return brushingSceneAssets; }
    BrushingSceneMonstersReference BrushingSceneMonsters() const override { return brushingSceneMonsters; }
    engine::BlueprintReference WorldAsset() const override { return worldAsset; }
    engine::BlueprintReference DetailedWorldAsset() const override { return detailedWorldAsset; }
    int LevelCount() const override { return levelsCount; }
    engine::SpriteReference ShopIslandSprite() const override { return shopIslandSprite; }
    engine::SpriteReference MonstersIconSprite() const override { return monstersIconSprite; }
    MaskList MaskDescriptors() const override;
    Zorbel::BrushingGiftType BrushingGiftType(int levelIndex) const override { return giftsPerLevel.at(levelIndex); }
    const IntRange& DiamondsGift() const override { return diamondsGift; }
    int FirstStarThreshold() const override { return firstStarThreshold; }
    int StarsToUnlock() const override { return starsToUnlock; }
    bool SaveStarsInProgress() const override { return saveStarsInProgress; }
};

using WorldReference = engine::AssetReference<WorldDescriptor>;

/// The descriptor of the world in that folder of `content/worlds/`.
WorldReference WorldInFolder(const QString& folder);

/// Worlds in the order of the game.
struct WorldDescriptorAssetList : std::vector<WorldReference> {
    /// Reads a JSON list of folder names.
    static WorldDescriptorAssetList Read(const engine::AssetAddress& address);
};

} // namespace Zorbel
