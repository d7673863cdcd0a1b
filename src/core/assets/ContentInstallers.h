#pragma once

namespace di {
class Container;
}

namespace Zorbel {

/// For the app: the `engine::AssetSystem`, which downloads from the setting `assets.url` into the data folder.
void AssetSystemInstaller(di::Container& container);

/// For the app: `GameContent`, `IAssetLoader`, an `IAssetLoaderT` for each type of asset, the no-mask world, and the
/// default jaw and beam ("Items.DefaultJaw", "Items.DefaultBeam"). It needs an `engine::AssetSystem`.
void ContentInstaller(di::Container& container);

/// For the start-up scene: the `DownloadableLists`, their `IAssetDownloadController` and the cellular guard.
void DownloadableAssetsInstaller(di::Container& container);

/// For a scene: the `IWorldListLoader` of the map's worlds.
void WorldListInstaller(di::Container& container);
/// For a scene: the `IWorldListLoader` of every world that has masks.
void MaskWorldListInstaller(di::Container& container);
/// For a scene: `JawAssetListLoader`, `BeamAssetListLoader`, `IJawListLoader` and `IBeamListLoader`.
void GearListInstaller(di::Container& container);

} // namespace Zorbel
