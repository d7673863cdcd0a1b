#pragma once

namespace di {
class Container;
}

namespace Zorbel::Rewards {

/// Inside the photo booth, over an `IPhotographer`: the picture taker and the preview with their analytics, and what
/// saves their photos.
void PictureTakerInstaller(di::Container& container, int photoEncodingQuality);

} // namespace Zorbel::Rewards
