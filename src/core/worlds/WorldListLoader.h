#pragma once

#include "core/assets/AssetListLoader.h"
#include "core/worlds/WorldDescriptor.h"

namespace Zorbel {

/// The worlds in the order of the game. Loading starts when the loader is made.
class IWorldListLoader {
public:
    virtual ~IWorldListLoader() = default;
    virtual const LoadedAssets<IWorldDescriptor>& LoadedWorldList() const = 0;
    /// Completes, without a value, once the list has been published.
    virtual rx::Observable<> LoadingSuccess() const = 0;
};

/// Loads a world list and then its worlds; those of `fallbackWorlds` if the list cannot be had.
class WorldAssetListLoader : public AssetListLoaderT<WorldDescriptor> {
public:
    WorldAssetListLoader(engine::AssetReference<WorldDescriptorAssetList> worlds,
                         const WorldDescriptorAssetList& fallbackWorlds,
                         IAssetLoaderT<WorldDescriptor>& worldAssetLoader,
                         IAssetLoaderT<WorldDescriptorAssetList>& listLoader);

    void LoadWorlds();

private:
    rx::Observable<const WorldDescriptorAssetList*> worldAssetList_;
    rx::Subscription loading_;
};

/// Starts a `WorldAssetListLoader` and publishes what it loads.
class WorldListLoader final : public IWorldListLoader {
public:
    explicit WorldListLoader(WorldAssetListLoader& loader) : worlds_(loader) { loader.LoadWorlds(); }

    const LoadedAssets<IWorldDescriptor>& LoadedWorldList() const override { return worlds_.List(); }
    rx::Observable<> LoadingSuccess() const override { return worlds_.Published(); }

private:
    LoadedListRelay<IWorldDescriptor> worlds_;
};

} // namespace Zorbel
