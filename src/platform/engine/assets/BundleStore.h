#pragma once

#include "platform/data/Fields.h"
#include "platform/engine/assets/AssetReference.h"

#include <QDir>
#include <QHash>
#include <vector>

namespace engine {

class Storage;

/// One downloadable file of assets, as the catalogue describes it.
struct Bundle {
    QString name;
    qint64 size = 0;
    QString sha256;
    std::vector<QString> assets;
    DATA_FIELDS(name, size, sha256, assets)
};

/// The bundles on this device. It mounts the built-in one at once, and any other only after checking it against the
/// catalogue that ships with the app.
class BundleStore {
public:
    /// `shippedFolder` holds catalogue.json and built-in.rcc. Cached bundles of other versions are deleted.
    BundleStore(const QString& shippedFolder, const QString& cacheFolder, Storage& storage);
    ~BundleStore();
    BundleStore(const BundleStore&) = delete;
    BundleStore& operator=(const BundleStore&) = delete;

    /// Where the build puts what ships with the app, as seen from its programs.
    static QString ShippedFolder();

    /// The downloadable bundle that carries the asset; null for a built-in or unknown one.
    const Bundle* Find(const AssetAddress& address) const;
    /// Makes the bundle's assets readable if a sound copy is in the cache, and says whether they are.
    bool Mount(const Bundle& bundle);
    /// Caches and mounts a download; throws if it is not the catalogue's bundle or cannot be kept, a
    /// `StorageFullError` if there is no room for it.
    void Add(const Bundle& bundle, const QByteArray& bytes);

private:
    QString CachePath(const Bundle& bundle) const;
    bool MountFile(const QString& path);
    void DeleteStaleBundles();

    QDir cache_;
    Storage& storage_;
    std::vector<Bundle> bundles_;
    QHash<QString, const Bundle*> bundleOfFile_;
    QStringList mounted_;
};

} // namespace engine
