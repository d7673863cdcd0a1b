/*
 * Runs one loader per list and merges their streams into two views, all lists and the mandatory
 * ones. Construction builds the loaders and starts measuring both sizes; downloading waits for
 * DownloadAll.
 */
#include "core/assets/AssetDownloadController.h"

namespace Zorbel {
namespace {

template <class T>
rx::Observable<T> MergeOver(const std::vector<AssetListLoader*>& loaders,
                            rx::Observable<T> (AssetListLoader::*stream)() const) {
    std::vector<rx::Observable<T>> streams;
    for (const AssetListLoader* loader : loaders)
        streams.push_back((loader->*stream)());
    return rx::Merge(streams);
}

} // namespace

AssetDownloadController::AssetDownloadController(const DownloadableLists& downloadableAssetLists,
                                                 IAssetLoader& assetLoader) {
    for (const auto& [mandatory, assets] : downloadableAssetLists) {
        // The pointers kept here stay valid because a std::list does not move its elements as it
        // grows.
        all_.push_back(&loaders_.emplace_back(assets, assetLoader));
        if (mandatory)
            necessary_.push_back(all_.back());
        totalAssetNumber_ += static_cast<int>(assets.size());
    }
    Measure(CheckTotalDownloadSize(), allSize_);
    Measure(CheckNecessaryDownloadSize(), necessarySize_);
}

rx::Observable<qint64> AssetDownloadController::CheckTotalDownloadSize() {
    return MergeOver(all_, &AssetListLoader::CheckDownloadSize);
}

rx::Observable<qint64> AssetDownloadController::CheckNecessaryDownloadSize() {
    return MergeOver(necessary_, &AssetListLoader::CheckDownloadSize);
}

rx::Observable<bool> AssetDownloadController::NecessaryDownloadSuccess() {
    return MergeOver(necessary_, &AssetListLoader::LoadingSuccess);
}

rx::Observable<bool> AssetDownloadController::AllDownloadSuccess() {
    return MergeOver(all_, &AssetListLoader::LoadingSuccess);
}

void AssetDownloadController::DownloadAll() {
    // Loaders of empty lists are started too: their result streams complete only through a run,
    // and the merged streams wait for each of them.
    for (AssetListLoader& loader : loaders_)
        loader.DownloadItems();
}

// Adds up the lists' sums and publishes only the final total: 300 and 200 scan to 300, 500 and set
// 500. With no sums at all, the default sets 0.
void AssetDownloadController::Measure(const rx::Observable<qint64>& sizes, rx::ReactiveProperty<qint64>& total) {
    sizes.Scan(qint64{0}, std::plus<qint64>()).DefaultIfEmpty().Last().Subscribe(lifetime_, [&total](qint64 sum) {
        total.Set(sum);
    });
}

} // namespace Zorbel
