#pragma once

#include "platform/data/Enum.h"
#include "platform/engine/assets/Assets.h"

#include <vector>

// Descriptors are assets: read-only, and alive as long as the app. Hold one by reference, or by pointer where there
// may be none.

namespace Zorbel {

DATA_ENUM(ShopItemType, Mask, Jaw, Beam);

/// Something that the child can own and equip.
class IItemDescriptor {
public:
    virtual ~IItemDescriptor() = default;
    /// The key of the item in the stored game progress.
    virtual QString Identifier() const = 0;
    virtual engine::SpriteReference ShopIcon() const = 0;
    virtual engine::SpriteReference ShopImage() const = 0;
    virtual ShopItemType ItemType() const = 0;
    /// In diamonds.
    virtual int Price() const = 0;
};

/// A mask worn over the camera picture. One with an empty identifier stands for wearing none.
class IMaskDescriptor : public IItemDescriptor {
public:
    ShopItemType ItemType() const final { return ShopItemType::Mask; }
    virtual engine::BlueprintReference MaskBlueprint() const = 0;
    virtual bool IsPlayable() const = 0;
};

/// A skin of the 3D jaw.
class IJawDescriptor : public IItemDescriptor {
public:
    ShopItemType ItemType() const final { return ShopItemType::Jaw; }
    virtual engine::BlueprintReference JawBlueprint() const = 0;
};

/// The particles between the brush and the monster, and the effect with which they finish it off.
class IBeamDescriptor : public IItemDescriptor {
public:
    ShopItemType ItemType() const final { return ShopItemType::Beam; }
    virtual engine::BlueprintReference BeamBlueprint() const = 0;
    virtual engine::BlueprintReference DeathFxBlueprint() const = 0;
};

using MaskList = std::vector<const IMaskDescriptor*>;
using JawList = std::vector<const IJawDescriptor*>;
using BeamList = std::vector<const IBeamDescriptor*>;

/// The fields that every kind of item has.
template <class Interface>
struct ItemDescriptor : Interface {
    QString identifier;
    engine::SpriteReference shopIcon;
    engine::SpriteReference shopImage;
    int price = 0;

    QString Identifier() const override { return identifier; }
    engine::SpriteReference ShopIcon() const override { return shopIcon; }
    engine::SpriteReference ShopImage() const override { return shopImage; }
    int Price() const override { return price; }
};

/// A mask as its world's file describes it.
struct MaskDescriptor : ItemDescriptor<IMaskDescriptor> {
    engine::BlueprintReference maskBlueprint;
    bool isPlayable = true;

    static MaskDescriptor Read(const engine::AssetAddress& address);
    engine::BlueprintReference MaskBlueprint() const override { return maskBlueprint; }
    bool IsPlayable() const override { return isPlayable; }
};

/// A jaw as its file in `content/gear/` describes it.
struct JawDescriptor : ItemDescriptor<IJawDescriptor> {
    engine::BlueprintReference jawBlueprint;

    static JawDescriptor Read(const engine::AssetAddress& address);
    engine::BlueprintReference JawBlueprint() const override { return jawBlueprint; }
};

/// A beam as its file in `content/gear/` describes it.
struct BeamDescriptor : ItemDescriptor<IBeamDescriptor> {
    engine::BlueprintReference beamBlueprint;
    engine::BlueprintReference deathFxBlueprint;

    static BeamDescriptor Read(const engine::AssetAddress& address);
    engine::BlueprintReference BeamBlueprint() const override { return beamBlueprint; }
    engine::BlueprintReference DeathFxBlueprint() const override { return deathFxBlueprint; }
};

} // namespace Zorbel
