#pragma once

#include "platform/engine/assets/AssetSystem.h"

namespace Zorbel {

/// Downloads single assets. Each stream gives one value, in a later frame, and completes.
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;
    /// The bytes still to download.
    virtual rx::Observable<qint64> GetDownloadSize(const engine::AssetAddress& reference) = 0;
    /// Whether the asset is on the device now.
    virtual rx::Observable<bool> DownloadAsset(const engine::AssetAddress& reference) = 0;
};

/// Also loads assets of type `T`. One is bound for the whole app for every type of asset.
template <class T>
class IAssetLoaderT : public virtual IAssetLoader {
public:
    /// The asset, which lives as long as the app, or null.
    virtual rx::Observable<const T*> LoadAsset(const engine::AssetReference<T>& reference) = 0;
};

/// Downloads through the engine's asset system.
class AssetDownloader : public virtual IAssetLoader {
public:
    explicit AssetDownloader(engine::AssetSystem& assets) : assets_(assets) {}

    rx::Observable<qint64> GetDownloadSize(const engine::AssetAddress& reference) override;
    rx::Observable<bool> DownloadAsset(const engine::AssetAddress& reference) override;

protected:
    engine::AssetSystem& assets_;
};

/// Loads through the engine's asset system.
template <class T>
class AssetLoader final : public AssetDownloader, public IAssetLoaderT<T> {
public:
    using AssetDownloader::AssetDownloader;

    rx::Observable<const T*> LoadAsset(const engine::AssetReference<T>& reference) override {
        return assets_.Load(reference);
    }
};

} // namespace Zorbel
