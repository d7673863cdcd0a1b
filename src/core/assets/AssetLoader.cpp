#include "core/assets/AssetLoader.h"

namespace Zorbel {

rx::Observable<qint64> AssetDownloader::GetDownloadSize(const engine::AssetAddress& reference) {
    // Not 0, so that an asset nobody knows is downloaded, and its failure seen.
    static constexpr qint64 kUnknownSize = 42;
    return assets_.DownloadSize(reference).Select(
        [](std::optional<qint64> size) { return size.value_or(kUnknownSize); });
}

rx::Observable<bool> AssetDownloader::DownloadAsset(const engine::AssetAddress& reference) {
    return assets_.Download(reference);
}

} // namespace Zorbel
