#pragma once

#include "platform/rx/Lifetime.h"

namespace engine {
class AssetSystem;
}
namespace host {
class INetwork;
}
namespace Vantrel {
class DownloadOnCellularToggle;
}

namespace Zorbel {

class IAssetDownloadController;

/// The cellular guard. If necessary assets were missing at start-up, it aborts downloads from the asset host outside a
/// local network until the parent has allowed them. The guard stays in force after this object has gone.
class AssetWebrequestOverride {
public:
    AssetWebrequestOverride(IAssetDownloadController& controller, Vantrel::DownloadOnCellularToggle& downloadToggle,
                            host::INetwork& network, engine::AssetSystem& assets);

private:
    rx::Subscription following_;
};

} // namespace Zorbel
