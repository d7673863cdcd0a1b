#pragma once

#include "core/assets/AssetListLoader.h"
#include "core/worlds/WorldDescriptor.h"

namespace Zorbel {

struct WorldMasks {
    const IWorldDescriptor* world;
    MaskList masks;

    bool operator==(const WorldMasks&) const = default;
};

/// The masks of all worlds, for the screens that offer a choice. Wearing none comes first.
class IBrushingMaskLoader {
public:
    virtual ~IBrushingMaskLoader() = default;

    virtual void LoadMasks() = 0;
    /// Absent until loaded, as is the list, which is published second.
    virtual const rx::ReadOnlyReactiveProperty<std::optional<std::vector<WorldMasks>>>&
    LoadedMaskDictionary() const = 0;
    virtual const LoadedAssets<IMaskDescriptor>& LoadedMaskList() const = 0;
};

/// Loads the worlds and gathers their masks.
class BrushingMaskLoader final : public AssetListLoaderT<WorldDescriptor>, public IBrushingMaskLoader {
public:
    BrushingMaskLoader(const WorldDescriptorAssetList& worlds, const IWorldDescriptor& noMaskWorld,
                       IAssetLoaderT<WorldDescriptor>& assetLoader);

    void LoadMasks() override { LoadItems(); }
    const rx::ReadOnlyReactiveProperty<std::optional<std::vector<WorldMasks>>>& LoadedMaskDictionary() const override {
        return maskDictionary_;
    }
    const LoadedAssets<IMaskDescriptor>& LoadedMaskList() const override { return maskList_; }

private:
    void Publish(const std::vector<const WorldDescriptor*>& worlds);

    const IWorldDescriptor& noMaskWorld_;
    rx::ReactiveProperty<std::optional<std::vector<WorldMasks>>> maskDictionary_;
    rx::ReactiveProperty<std::optional<MaskList>> maskList_;
    rx::Subscription following_;
};

} // namespace Zorbel
