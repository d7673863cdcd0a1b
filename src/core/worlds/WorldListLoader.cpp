/*
 * Waits for the world list, then has the base class load the worlds in it. The list is requested
 * at construction, but nothing is done with the answer until `LoadWorlds` subscribes.
 */
#include "core/worlds/WorldListLoader.h"

namespace Zorbel {

WorldAssetListLoader::WorldAssetListLoader(engine::AssetReference<WorldDescriptorAssetList> worlds,
                                           const WorldDescriptorAssetList& fallbackWorlds,
                                           IAssetLoaderT<WorldDescriptor>& worldAssetLoader,
                                           IAssetLoaderT<WorldDescriptorAssetList>& listLoader)
    : AssetListLoaderT(fallbackWorlds, worldAssetLoader), worldAssetList_(listLoader.LoadAsset(worlds)) {}

void WorldAssetListLoader::LoadWorlds() {
    loading_ = worldAssetList_.Subscribe([this](const WorldDescriptorAssetList* worlds) {
        // The base class was given the fallback worlds, so a null list simply leaves them in
        // place.
        if (worlds)
            assetList_.assign(worlds->begin(), worlds->end());
        LoadItems();
    });
}

} // namespace Zorbel
