#pragma once

#include "platform/engine/assets/AssetReference.h"
#include "platform/rx/Subject.h"

#include <QUrl>
#include <map>
#include <memory>
#include <typeindex>

namespace engine {

struct Bundle;
class BundleStore;
class FrameLoop;
class IWebRequests;

/// A download that is about to start.
struct AssetRequest {
    QUrl url;
    bool aborted = false;
};

/// Downloads bundles and reads assets from them. Each of its streams starts when subscribed to, gives one value in a
/// later frame and completes; none fails. An asset is read once and then lives as long as the system does.
class AssetSystem {
public:
    using RequestHook = std::function<void(AssetRequest&)>;

    /// `baseUrl` is the folder of the bundles on the asset host.
    AssetSystem(QUrl baseUrl, BundleStore& store, IWebRequests& web, FrameLoop& frames);

    const QUrl& BaseUrl() const { return baseUrl_; }
    /// Shows every download to `hook` first, in place of any earlier hook.
    void SetRequestHook(RequestHook hook) { hook_ = std::move(hook); }

    /// The bytes still to download for the asset; none if there is no such asset.
    rx::Observable<std::optional<qint64>> DownloadSize(const AssetAddress& address);
    /// Whether the asset is on the device now. The download goes on even if the subscriber leaves.
    rx::Observable<bool> Download(const AssetAddress& address);

    /// The asset, downloaded first if need be; null if that fails or it cannot be read.
    template <class T>
    rx::Observable<const T*> Load(const AssetReference<T>& reference) {
        return Download(reference).Select(
            [this, reference](bool present) { return present ? Read(reference) : nullptr; });
    }

    /// An asset that ships with the app, at once; throws if it cannot be read.
    template <class T>
    const T& BuiltIn(const AssetReference<T>& reference) {
        const T* asset = Read(reference);
        return asset ? *asset : throw std::runtime_error("Not built in: " + reference.id.toStdString());
    }

private:
    using Asset = std::shared_ptr<const void>;
    using Reader = Asset (*)(const AssetAddress&);

    template <class T>
    const T* Read(const AssetReference<T>& reference) {
        const Reader read = [](const AssetAddress& address) -> Asset { return std::make_shared<T>(T::Read(address)); };
        return static_cast<const T*>(ReadOnce(reference, typeid(T), read));
    }
    const void* ReadOnce(const AssetAddress& address, std::type_index type, Reader read);
    rx::Observable<> NextFrame();
    rx::Observable<bool> Fetch(const Bundle& bundle);
    void Finish(const Bundle& bundle, bool succeeded);

    QUrl baseUrl_;
    BundleStore& store_;
    IWebRequests& web_;
    FrameLoop& frames_;
    RequestHook hook_;
    std::map<std::pair<std::type_index, QString>, Asset> assets_;
    std::map<const Bundle*, rx::Subject<bool>> downloads_;
    rx::Lifetime lifetime_;
};

} // namespace engine
