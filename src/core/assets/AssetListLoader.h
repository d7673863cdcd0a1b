#pragma once

#include "core/assets/AssetLoader.h"
#include "platform/rx/ReactiveProperty.h"

namespace Zorbel {

using AssetList = std::vector<engine::AssetAddress>;

/// A list of assets that is absent until it has been loaded.
template <class T>
using LoadedAssets = rx::ReadOnlyReactiveProperty<std::optional<std::vector<const T*>>>;

/// Downloads all assets of a list side by side. It serves one run.
class AssetListLoader {
public:
    AssetListLoader(AssetList assetList, IAssetLoader& assetLoader);

    /// The bytes still to download, as one sum; no value for an empty list.
    rx::Observable<qint64> CheckDownloadSize() const;
    void DownloadItems();
    /// One result for each finished item, then completion. Subscribe before starting the work.
    rx::Observable<bool> LoadingSuccess() const { return loadingSuccess_; }

protected:
    /// Reports the results of `items` and calls `whenDone` just before completing.
    void Run(const std::vector<rx::Observable<bool>>& items, std::function<void()> whenDone);

    AssetList assetList_;

private:
    IAssetLoader& assetLoader_;
    rx::Subject<bool> loadingSuccess_;
    rx::Lifetime lifetime_;
};

/// Loads all assets of a list and publishes them in its order, without those that failed.
template <class T>
class AssetListLoaderT : public AssetListLoader {
public:
    AssetListLoaderT(const std::vector<engine::AssetReference<T>>& assetList, IAssetLoaderT<T>& assetLoader)
        : AssetListLoader({assetList.begin(), assetList.end()}, assetLoader), assetLoader_(assetLoader) {}

    const LoadedAssets<T>& LoadedList() const { return itemList_; }

    void LoadItems() {
        const auto loaded = std::make_shared<std::vector<const T*>>(assetList_.size());
        std::vector<rx::Observable<bool>> items;
        for (const engine::AssetAddress& address : assetList_) {
            const auto keep = [loaded, order = items.size()](const T* asset) {
                (*loaded)[order] = asset;
                return asset != nullptr;
            };
            items.push_back(assetLoader_.LoadAsset(engine::AssetReference<T>(address.id)).Select(keep));
        }
        Run(items, [this, loaded] {
            std::erase(*loaded, nullptr);
            itemList_.SetAndForceNotify(*loaded);
        });
    }

private:
    IAssetLoaderT<T>& assetLoader_;
    rx::ReactiveProperty<std::optional<std::vector<const T*>>> itemList_;
};

/// Passes on what a list loader loads as a list of `Interface`, and completes a stream once it has.
template <class Interface>
class LoadedListRelay {
public:
    template <class T>
    explicit LoadedListRelay(const AssetListLoaderT<T>& loader)
        : following_(loader.LoadedList().Skip(1).Subscribe([this](const std::optional<std::vector<const T*>>& assets) {
              Publish({assets->begin(), assets->end()});
          })) {}

    const LoadedAssets<Interface>& List() const { return list_; }
    rx::Observable<> Published() const { return published_; }

private:
    void Publish(std::vector<const Interface*> assets) {
        list_.SetAndForceNotify(std::move(assets));
        published_.OnCompleted();
    }

    rx::ReactiveProperty<std::optional<std::vector<const Interface*>>> list_;
    rx::Subject<> published_;
    rx::Subscription following_;
};

} // namespace Zorbel
