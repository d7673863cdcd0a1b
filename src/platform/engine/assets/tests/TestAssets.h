/*
 * Gives tests a complete asset system whose downloads come from a local folder. A load goes from
 * the system to the fake host, which notes the request, reads the file and lets a test spoil the
 * answer, and the frame loop then delivers it. Waiting on a stream steps that same loop, so tests
 * need no real time.
 */
#pragma once

#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/BundleStore.h"
#include "platform/engine/storage/Storage.h"
#include "platform/engine/time/FrameLoop.h"
#include "platform/engine/web/WebRequests.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <set>

namespace engine {

/// Serves the bundles of this build without a network.
class FakeAssetHost final : public IWebRequests {
public:
    explicit FakeAssetHost(FrameLoop& frames) : frames_(frames) {}

    // The request is logged and the file read in the call itself, so changes to `missing` or
    // `tamper` affect later calls only.
    rx::Observable<WebResponse> Send(const WebRequest& request) override {
        const QString name = request.url.fileName();
        requested.append(name);
        QFile file(QCoreApplication::applicationDirPath() + "/../bundles/" + name);
        // A name in `missing` is not even opened, so its 404 has an empty body.
        WebResponse response{.status = !missing.contains(name) && file.open(QIODevice::ReadOnly) ? 200 : 404};
        if (file.isOpen())
            response.body = file.readAll();
        if (tamper)
            tamper(response);
        // Even a delay of zero goes through the frame loop, so the answer comes with a step and
        // not inside the call.
        return rx::Return(response).Delay(frames_, rx::Duration::zero());
    }

    QStringList requested;
    std::set<QString> missing;
    std::function<void(WebResponse&)> tamper;

private:
    FrameLoop& frames_;
};

/// The real asset system over the real content, with an empty cache.
class TestAssets {
public:
    explicit TestAssets(FrameLoop& frames) : host(frames), frames_(frames) { Restart(); }

    void Restart() {
        // The system goes first because it uses the store, which emplace() destroys before it
        // builds the new one.
        system.reset();
        store_.emplace(BundleStore::ShippedFolder(), cache.path(), storage);
        system.emplace(QUrl("http://assets.test/bundles"), *store_, host, frames_);
    }

    /// Steps until the stream has completed and gives its last value.
    template <class T>
    T Await(const rx::Observable<T>& stream) {
        std::optional<T> last;
        const auto subscription = stream.Subscribe([&](const T& value) { last = value; });
        frames_.StepUntil([&] { return !subscription.IsActive(); });
        // Throws if the stream ended without giving a value.
        return last.value();
    }

    template <class T>
    const T* Load(const AssetReference<T>& reference) {
        return Await(system->Load(reference));
    }

    QTemporaryDir cache;
    FakeAssetHost host;
    Storage storage;

private:
    FrameLoop& frames_;
    std::optional<BundleStore> store_;

public:
    // Declared after store_, so that it is destroyed before it.
    std::optional<AssetSystem> system;
};

} // namespace engine
