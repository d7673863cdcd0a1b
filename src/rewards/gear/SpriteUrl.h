#pragma once

#include "core/assets/AssetLoader.h"
#include "platform/engine/assets/Assets.h"

namespace Zorbel::Rewards {

using SpriteLoader = IAssetLoaderT<engine::Sprite>;

/// The address of a picture, for an `Art`, once it has been loaded. Empty if there is none or it cannot be had.
inline rx::Observable<QUrl> SpriteUrl(SpriteLoader& loader, const engine::SpriteReference& sprite) {
    if (!sprite.IsSet())
        return rx::Return(QUrl());
    return loader.LoadAsset(sprite).Select([](const engine::Sprite* loaded) { return loaded ? loaded->url : QUrl(); });
}

} // namespace Zorbel::Rewards
