#pragma once

#include "core/items/ItemDescriptors.h"
#include "core/sound/SoundIdentifier.h"
#include "core/worlds/WorldEnum.h"

namespace Zorbel {

class IntRange;

DATA_ENUM(BrushingGiftType, Diamonds, Mask);

/// The scenery and the tune of a world's brushings.
struct BrushingSceneAssets {
    engine::BlueprintData background; ///< For a `WorldBackdrop`.
    engine::Sprite hudBackground;
    SoundIdentifier worldMusic;

    static BrushingSceneAssets Read(const engine::AssetAddress& address);
};

/// The monsters of a world, each as the `look` of a `MonsterRig`.
struct BrushingSceneMonsters {
    std::vector<engine::BlueprintData> monsters;

    static BrushingSceneMonsters Read(const engine::AssetAddress& address);
};

using BrushingSceneAssetsReference = engine::AssetReference<BrushingSceneAssets>;
using BrushingSceneMonstersReference = engine::AssetReference<BrushingSceneMonsters>;

/// A themed island with its levels. An asset: read-only, and alive as long as the app.
class IWorldDescriptor {
public:
    virtual ~IWorldDescriptor() = default;

    virtual WorldEnum World() const = 0;
    virtual QString Id() const = 0;
    virtual BrushingSceneAssetsReference BrushingSceneAssets() const = 0;
    virtual BrushingSceneMonstersReference BrushingSceneMonsters() const = 0;
    /// The data of the island on the map.
    virtual engine::BlueprintReference WorldAsset() const = 0;
    /// The data of the island screen: its backdrop, `levels` and `starfishes`.
    virtual engine::BlueprintReference DetailedWorldAsset() const = 0;
    virtual int LevelCount() const = 0;
    virtual engine::SpriteReference ShopIslandSprite() const = 0;
    virtual engine::SpriteReference MonstersIconSprite() const = 0;
    /// In the order in which the levels give them.
    virtual MaskList MaskDescriptors() const = 0;
    virtual Zorbel::BrushingGiftType BrushingGiftType(int levelIndex) const = 0;
    virtual const IntRange& DiamondsGift() const = 0;
    /// The diamonds that a brushing must exceed for its first star.
    virtual int FirstStarThreshold() const = 0;
    virtual int StarsToUnlock() const = 0;
    virtual bool SaveStarsInProgress() const = 0;
};

using WorldList = std::vector<const IWorldDescriptor*>;

/// The ids of named bindings.
namespace Worlds::InjectionID {
inline constexpr char Level[] = "Zorbel.Worlds.Level";
inline constexpr char OfferedMaskIdentifier[] = "Zorbel.Worlds.LastOfferedMask";
inline constexpr char NoMask[] = "Zorbel.Worlds.NoMask";
} // namespace Worlds::InjectionID

} // namespace Zorbel
