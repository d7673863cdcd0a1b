#pragma once

#include <QString>

namespace engine {

/// The address of an asset that may have to be downloaded: its path below `content/`, optionally followed by `#` and
/// a JSON pointer into that file. An empty one is unset.
struct AssetAddress {
    QString id;

    bool IsSet() const { return !id.isEmpty(); }
    QString File() const { return id.section(u'#', 0, 0); }
    QString Fragment() const { return id.section(u'#', 1); }
    bool operator==(const AssetAddress&) const = default;
};

/// The address of an asset of type `T`, which has a `static T Read(const AssetAddress&)`.
template <class T>
struct AssetReference : AssetAddress {
    AssetReference() = default;
    explicit AssetReference(QString assetId) : AssetAddress{std::move(assetId)} {}
};

} // namespace engine
