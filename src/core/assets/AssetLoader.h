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

/// How long a child is kept waiting for one asset before another stands in for it.
inline constexpr std::chrono::seconds kStandInPatience{5};

/// Loads `wanted` or, in its place, `standIn` (such as the first world's) when `wanted` is unset, cannot be loaded or
/// takes longer than `kStandInPatience` to come. One value, in a later frame: null if neither could be loaded.
template <class T>
rx::Observable<const T*> LoadOrStandIn(IAssetLoaderT<T>& loader, const engine::AssetReference<T>& wanted,
                                       const engine::AssetReference<T>& standIn, rx::IScheduler& scheduler) {
    const auto load = [&loader, &scheduler](const engine::AssetReference<T>& reference) {
        return loader.LoadAsset(reference).Timeout(scheduler, kStandInPatience).CatchIgnore().DefaultIfEmpty(nullptr);
    };
    if (!wanted.IsSet())
        return load(standIn);
    return load(wanted).SelectMany([=](const T* asset) { return asset ? rx::Return(asset) : load(standIn); });
}

} // namespace Zorbel
