/*
 * Sums the download sizes of a list's assets, or downloads them together and reports each result
 * through one subject.
 */
#include "core/assets/AssetListLoader.h"

namespace Zorbel {

AssetListLoader::AssetListLoader(AssetList assetList, IAssetLoader& assetLoader)
    : assetList_(std::move(assetList)), assetLoader_(assetLoader) {}

rx::Observable<qint64> AssetListLoader::CheckDownloadSize() const {
    // Without this, Last would be asked for the final value of a stream that has none.
    if (assetList_.empty())
        return rx::Empty<qint64>();
    std::vector<rx::Observable<qint64>> sizes;
    for (const engine::AssetAddress& address : assetList_)
        sizes.push_back(assetLoader_.GetDownloadSize(address));
    // Sizes 10, 20 and 5 scan to 10, 30, 35, and only 35 is passed on.
    return rx::Merge(sizes).Scan(qint64{0}, std::plus<qint64>()).Last();
}

void AssetListLoader::DownloadItems() {
    std::vector<rx::Observable<bool>> items;
    for (const engine::AssetAddress& address : assetList_)
        items.push_back(assetLoader_.DownloadAsset(address));
    Run(items, [] {});
}

// Completing the subject is final, so results of a second run would reach nobody.
void AssetListLoader::Run(const std::vector<rx::Observable<bool>>& items, std::function<void()> whenDone) {
    rx::Merge(items)
        .DoOnCompleted(std::move(whenDone))
        .Subscribe(
            lifetime_, [this](bool succeeded) { loadingSuccess_.OnNext(succeeded); }, {},
            [this] { loadingSuccess_.OnCompleted(); });
}

} // namespace Zorbel
