/*
 * Keeps the asset system's request hook in step with the controller: each necessary size it
 * publishes installs a hook carrying that size and the asset host, both fixed at that moment. The
 * hook reads the toggle and the network anew for every request, so a change in either counts from
 * the next request on.
 */
#include "core/assets/AssetWebrequestOverride.h"

#include "core/assets/AssetDownloadController.h"
#include "foundation/preferences/Toggles.h"
#include "platform/host/Device.h"

namespace Zorbel {
namespace {

/// Refers only to what lives as long as the app.
struct EditWebRequestURL {
    const Vantrel::DownloadOnCellularToggle& downloadToggle;
    const host::INetwork& network;
    QString assetHost;
    qint64 necessaryDownloadSize;

    void operator()(engine::AssetRequest& request) const {
        // A necessary size of 0 aborts nothing, and requests to other hosts pass on any network.
        request.aborted = !downloadToggle.Enabled() && necessaryDownloadSize != 0 && request.url.host() == assetHost &&
                          network.InternetReachability() != host::Reachability::LocalNetwork;
    }
};

} // namespace

AssetWebrequestOverride::AssetWebrequestOverride(IAssetDownloadController& controller,
                                                 Vantrel::DownloadOnCellularToggle& downloadToggle,
                                                 host::INetwork& network, engine::AssetSystem& assets)
    : following_(controller.NecessaryDownloadSize().Subscribe([&](qint64 size) {
          assets.SetRequestHook(EditWebRequestURL{downloadToggle, network, assets.BaseUrl().host(), size});
      })) {}

} // namespace Zorbel
