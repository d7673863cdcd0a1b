/*
 * Rebuilds the masks by world and the flat list of masks from scratch whenever the base loader
 * publishes a loaded list. While nothing is loaded, the last published lists stay.
 */
#include "core/items/BrushingMaskLoader.h"

namespace Zorbel {

BrushingMaskLoader::BrushingMaskLoader(const WorldDescriptorAssetList& worlds, const IWorldDescriptor& noMaskWorld,
                                       IAssetLoaderT<WorldDescriptor>& assetLoader)
    : AssetListLoaderT(worlds, assetLoader), noMaskWorld_(noMaskWorld) {
    following_ = LoadedList().Subscribe([this](const std::optional<std::vector<const WorldDescriptor*>>& loaded) {
        if (loaded)
            Publish(*loaded);
    });
}

void BrushingMaskLoader::Publish(const std::vector<const WorldDescriptor*>& worlds) {
    std::vector<WorldMasks> byWorld{{&noMaskWorld_, noMaskWorld_.MaskDescriptors()}};
    // The flat list takes only the first mask of the no-mask world, and `at` throws if there is
    // none.
    MaskList all{byWorld.front().masks.at(0)};
    for (const WorldDescriptor* world : worlds) {
        const MaskList masks = world->MaskDescriptors();
        byWorld.push_back({world, masks});
        all.insert(all.end(), masks.begin(), masks.end());
    }
    // The dictionary goes first, so whoever reacts to the list finds it already up to date.
    maskDictionary_.SetAndForceNotify(std::move(byWorld));
    maskList_.SetAndForceNotify(std::move(all));
}

} // namespace Zorbel
