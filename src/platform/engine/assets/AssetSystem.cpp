/*
 * Answers questions about assets, downloads the bundles they lie in and keeps what was read from
 * them. Size and download requests wait for a frame, then look for a bundle, and fall back to
 * files built into the app if none has the asset. Callers who want a bundle that is already on its
 * way share one download. Parsed assets are kept by type and address and are not removed, so
 * pointers to them hold for the system's lifetime.
 */
#include "platform/engine/assets/AssetSystem.h"

#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/BundleStore.h"
#include "platform/engine/time/FrameLoop.h"
#include "platform/engine/web/WebRequests.h"

#include <QLoggingCategory>

namespace engine {
namespace {

Q_LOGGING_CATEGORY(assetLog, "zorbel.assets")

bool IsBuiltIn(const AssetAddress& address) {
    return address.IsSet() && QFile::exists(MountedPath(address));
}

} // namespace

AssetSystem::AssetSystem(QUrl baseUrl, BundleStore& store, IWebRequests& web, FrameLoop& frames)
    : baseUrl_(std::move(baseUrl)), store_(store), web_(web), frames_(frames) {
    // Resolving a name replaces whatever follows the last slash: from `/a/b` the bundle `c` would
    // become `/a/c` instead of `/a/b/c`.
    if (!baseUrl_.path().endsWith(u'/'))
        baseUrl_.setPath(baseUrl_.path() + u'/');
}

rx::Observable<std::optional<qint64>> AssetSystem::DownloadSize(const AssetAddress& address) {
    return NextFrame().Select([this, address]() -> std::optional<qint64> {
        if (const Bundle* bundle = store_.Find(address))
            return store_.Mount(*bundle) ? 0 : bundle->size;
        return IsBuiltIn(address) ? std::optional<qint64>(0) : std::nullopt;
    });
}

rx::Observable<bool> AssetSystem::Download(const AssetAddress& address) {
    return NextFrame().SelectMany([this, address] {
        const Bundle* bundle = store_.Find(address);
        if (!bundle)
            return rx::Return(IsBuiltIn(address));
        return store_.Mount(*bundle) ? rx::Return(true) : Fetch(*bundle);
    });
}

const void* AssetSystem::ReadOnce(const AssetAddress& address, std::type_index type, Reader read) {
    // The type is part of the key because one address may be read as different types, and the
    // stored pointer has lost its type.
    const std::pair key(type, address.id);
    if (const auto known = assets_.find(key); known != assets_.end())
        return known->second.get();
    try {
        return assets_.emplace(key, read(address)).first->second.get();
    } catch (const std::exception& error) {
        // A failure is not stored, so the next request reads again.
        qCWarning(assetLog) << "Cannot read" << address.id << error.what();
        return nullptr;
    }
}

rx::Observable<> AssetSystem::NextFrame() {
    return rx::Timer(frames_, rx::Duration::zero());
}

rx::Observable<bool> AssetSystem::Fetch(const Bundle& bundle) {
    if (const auto running = downloads_.find(&bundle); running != downloads_.end())
        return running->second;

    AssetRequest request{baseUrl_.resolved(bundle.name)};
    if (hook_)
        hook_(request);
    // Leaves before anything is entered in `downloads_`, so a later request goes through the hook
    // again.
    if (request.aborted)
        return rx::Return(false);

    const auto keep = [this, &bundle](const WebResponse& response) {
        if (response.IsError())
            throw WebError("The asset host answered " + std::to_string(response.status));
        store_.Add(bundle, response.body);
    };
    const auto fail = [this, &bundle](const rx::Error& error) {
        qCInfo(assetLog) << "Cannot download" << bundle.name << rx::Describe(error).c_str();
        Finish(bundle, false);
    };
    // Taken before sending, because `Finish` removes the entry; looking it up afterwards could
    // create a new one that nothing completes.
    const rx::Observable<bool> result = downloads_[&bundle];
    web_.Send({.url = request.url})
        .Do(keep)
        .SubscribeCompleted(
            lifetime_, [this, &bundle] { Finish(bundle, true); }, fail);
    return result;
}

void AssetSystem::Finish(const Bundle& bundle, bool succeeded) {
    // Taken out first: a listener may ask for the same bundle again.
    const auto download = downloads_.extract(&bundle);
    download.mapped().OnNext(succeeded);
    download.mapped().OnCompleted();
}

} // namespace engine
