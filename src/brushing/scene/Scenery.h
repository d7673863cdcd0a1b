#pragma once

#include "core/assets/AssetLoader.h"
#include "core/worlds/IWorldDescriptor.h"
#include "platform/rx/ReactiveProperty.h"

namespace di {
class Container;
}

namespace Zorbel {
class GameContent;
class IGameplaySequenceRunner;
class ISoundManager;
} // namespace Zorbel

namespace Zorbel::Brushing {

/// Loads a brushing's backdrop and tune. The first world's stand in for those that fail or are slow to come.
class Scenery {
public:
    Scenery(const BrushingSceneAssetsReference& reference, IAssetLoaderT<BrushingSceneAssets>& loader,
            const GameContent& content, rx::IScheduler& scheduler);

    /// One value, in a later frame than the one this was made in; null if nothing could be loaded.
    rx::Observable<const BrushingSceneAssets*> Loaded() const { return assets_.Take(1); }

private:
    rx::DerivedProperty<const BrushingSceneAssets*> assets_;
};

/// Plays the scenery's tune from the sequence's start, for as long as it lives.
class WorldMusicPlayer {
public:
    WorldMusicPlayer(ISoundManager& sounds, const IGameplaySequenceRunner& runner, const Scenery& scenery);

private:
    rx::Lifetime life_;
};

/// For a scene: the `Scenery`, and whichever of the world and its two references the scene was not handed.
void SceneryInstaller(di::Container& container, const IWorldDescriptor& defaultWorld);

} // namespace Zorbel::Brushing
