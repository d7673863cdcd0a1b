#pragma once

#include "core/assets/AssetListLoader.h"

#include <list>

namespace Zorbel {

/// Assets to fetch at start-up. The game cannot begin without those of a mandatory list.
struct DownloadableList {
    bool mandatory = false;
    AssetList assets;
};

using DownloadableLists = std::vector<DownloadableList>;

/// Measures and downloads the downloadable lists: the necessary ones, and all of them.
class IAssetDownloadController {
public:
    virtual ~IAssetDownloadController() = default;

    virtual int TotalAssetNumber() const = 0;
    /// The sizes are measured once, from construction, and are 0 until then.
    virtual const rx::ReadOnlyReactiveProperty<qint64>& NecessaryDownloadSize() const = 0;
    virtual const rx::ReadOnlyReactiveProperty<qint64>& AllDownloadSize() const = 0;
    /// Measures anew: one sum for each list that is not empty.
    virtual rx::Observable<qint64> CheckTotalDownloadSize() = 0;
    virtual rx::Observable<qint64> CheckNecessaryDownloadSize() = 0;
    /// One result for each finished asset, then completion. Subscribe before `DownloadAll`.
    virtual rx::Observable<bool> NecessaryDownloadSuccess() = 0;
    virtual rx::Observable<bool> AllDownloadSuccess() = 0;
    virtual void DownloadAll() = 0;
};

/// Serves one download; a retry makes a new controller.
class AssetDownloadController final : public IAssetDownloadController {
public:
    AssetDownloadController(const DownloadableLists& downloadableAssetLists, IAssetLoader& assetLoader);

    int TotalAssetNumber() const override { return totalAssetNumber_; }
    const rx::ReadOnlyReactiveProperty<qint64>& NecessaryDownloadSize() const override { return necessarySize_; }
    const rx::ReadOnlyReactiveProperty<qint64>& AllDownloadSize() const override { return allSize_; }
    rx::Observable<qint64> CheckTotalDownloadSize() override;
    rx::Observable<qint64> CheckNecessaryDownloadSize() override;
    rx::Observable<bool> NecessaryDownloadSuccess() override;
    rx::Observable<bool> AllDownloadSuccess() override;
    void DownloadAll() override;

private:
    void Measure(const rx::Observable<qint64>& sizes, rx::ReactiveProperty<qint64>& total);

    std::list<AssetListLoader> loaders_;
    std::vector<AssetListLoader*> all_;
    std::vector<AssetListLoader*> necessary_;
    int totalAssetNumber_ = 0;
    rx::ReactiveProperty<qint64> necessarySize_;
    rx::ReactiveProperty<qint64> allSize_;
    rx::Lifetime lifetime_;
};

} // namespace Zorbel
