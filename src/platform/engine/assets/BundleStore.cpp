/*
 * Keeps verified bundles in a cache folder and makes their contents readable through Qt's resource
 * system. The constructor maps the catalogue's assets to their bundles, clears the cache of files
 * the catalogue does not name, and mounts the built-in content. After that a caller finds an
 * asset's bundle, tries to mount it from the cache and, failing that, hands over downloaded bytes
 * to be checked, saved and mounted.
 */
#include "platform/engine/assets/BundleStore.h"

#include "platform/data/Json.h"
#include "platform/engine/storage/Storage.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QResource>
#include <QSaveFile>

namespace engine {
namespace {

struct Catalogue {
    std::vector<Bundle> bundles;
    DATA_FIELDS(bundles)
};

// The cheap size check comes first, so bytes that were cut short are refused without hashing.
// toHex() gives lower case, so the catalogue's hashes must be in lower case too.
bool Matches(const Bundle& bundle, const QByteArray& bytes) {
    return bytes.size() == bundle.size &&
           QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() == bundle.sha256.toLatin1();
}

} // namespace

BundleStore::BundleStore(const QString& shippedFolder, const QString& cacheFolder, Storage& storage)
    : cache_(QDir(cacheFolder).absolutePath()), storage_(storage),
      bundles_(data::FromJson<Catalogue>(data::ReadJsonFile(shippedFolder + "/catalogue.json")).bundles) {
    for (const Bundle& bundle : bundles_) {
        // The map points into bundles_, so that vector must not change once this loop has run.
        for (const QString& asset : bundle.assets)
            bundleOfFile_.insert(asset, &bundle);
    }
    DeleteStaleBundles();
    if (!MountFile(QDir(shippedFolder).absoluteFilePath("built-in.rcc")))
        throw std::runtime_error("The built-in content is missing from " + shippedFolder.toStdString());
}

BundleStore::~BundleStore() {
    for (const QString& path : mounted_)
        QResource::unregisterResource(path);
}

QString BundleStore::ShippedFolder() {
    return QCoreApplication::applicationDirPath() + "/../content";
}

const Bundle* BundleStore::Find(const AssetAddress& address) const {
    return bundleOfFile_.value(address.File());
}

bool BundleStore::Mount(const Bundle& bundle) {
    const QString path = CachePath(bundle);
    // A bundle that is already mounted is not read and hashed a second time.
    if (mounted_.contains(path))
        return true;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && Matches(bundle, file.readAll()) && MountFile(path);
}

void BundleStore::Add(const Bundle& bundle, const QByteArray& bytes) {
    if (!Matches(bundle, bytes))
        throw std::runtime_error("The download does not match the catalogue");
    cache_.mkpath(".");
    // QSaveFile writes to a temporary file and renames it in commit(), so a failed write leaves
    // nothing under the final name.
    QSaveFile file(CachePath(bundle));
    // Unbuffered, so that a write that finds no room fails at once, and says why.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !Storage::WriteAll(file, bytes) || !file.commit()) {
        const std::string why = "The download cannot be kept: " + file.errorString().toStdString();
        if (!Storage::RanOutOfRoom(file)) {
            storage_.Failed();
            throw std::runtime_error(why);
        }
        storage_.Refused();
        throw StorageFullError(why);
    }
    storage_.Kept();
    if (!MountFile(CachePath(bundle)))
        throw std::runtime_error("The download is no bundle");
}

QString BundleStore::CachePath(const Bundle& bundle) const {
    return cache_.filePath(bundle.sha256 + ".rcc");
}

bool BundleStore::MountFile(const QString& path) {
    if (!QResource::registerResource(path))
        return false;
    mounted_.append(path);
    return true;
}

void BundleStore::DeleteStaleBundles() {
    // The pattern also takes in what an interrupted write left behind.
    for (const QString& name : cache_.entryList({"*.rcc*"}, QDir::Files)) {
        // A leftover such as "ab.rcc.x1" equals no bundle's path, so it is deleted even if "ab" is
        // in the catalogue.
        const auto isIt = [&](const Bundle& bundle) { return CachePath(bundle) == cache_.filePath(name); };
        if (std::ranges::none_of(bundles_, isIt))
            cache_.remove(name);
    }
}

} // namespace engine
