#pragma once

#include "platform/data/Fields.h"
#include "platform/engine/assets/AssetReference.h"

#include <QUrl>
#include <QVariantMap>

namespace engine {

/// A picture, for the `source` of an `Image`.
struct Sprite {
    QUrl url;

    static Sprite Read(const AssetAddress& address);
};

/// What a bundle has in place of QML: a JSON object for one of the game's own blueprints to show. The names of
/// pictures in it have become URLs, and the added field `folder` is the URL of its folder, ending in a slash.
struct BlueprintData {
    QVariantMap fields;

    static BlueprintData Read(const AssetAddress& address);
};

using SpriteReference = AssetReference<Sprite>;
using BlueprintReference = AssetReference<BlueprintData>;

/// The path at which the asset's file can be opened once its bundle is mounted.
QString MountedPath(const AssetAddress& address);
/// The JSON value at the address; throws if there is none.
data::Json ReadJsonAsset(const AssetAddress& address);
/// The id of the file that the asset at `address` calls `name`; empty if the name is.
QString ResolveAssetName(const AssetAddress& address, const QString& name);

} // namespace engine
