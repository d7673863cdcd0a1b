#pragma once

#include "core/assets/AssetLoader.h"
#include "core/worlds/IWorldDescriptor.h"
#include "platform/engine/nodes/Routine.h"
#include "platform/rx/ReactiveCollection.h"
#include "worldmap/map/WorldMapItem.h"

#include <set>

namespace Zorbel::WorldMap {

/// Makes the view of a world's island from its loaded data, or none when the map no longer wants one.
using IslandFactory = std::function<WorldPresenter*(const IWorldDescriptor&, const engine::BlueprintData&)>;

/// Loads the islands, those around the current world first, and keeps them in the order of their worlds.
class WorldMapGenerator {
public:
    /// An island that fails so many times more is left out for this visit.
    static constexpr int kRetries = 3;

    WorldMapGenerator(IslandFactory makeIsland, IAssetLoaderT<engine::BlueprintData>& assets, engine::FrameLoop& loop)
        : makeIsland_(std::move(makeIsland)), assets_(assets), loop_(loop) {}

    const rx::ReactiveCollection<WorldMapItemPtr>& LoadedWorlds() const { return loadedWorlds_; }
    /// Null until that world's island has been made.
    WorldMapItemPtr GetItem(int worldIndex) const;

    /// Asks for up to `worldCount` islands around `currentIndex`, and returns how many those are.
    int GenerateStartingWorlds(WorldList worlds, int worldCount, int currentIndex);
    /// Asks for the others, outwards from `currentIndex`: one a frame in each direction.
    void GenerateRemainingWorlds(int currentIndex);

private:
    engine::Routine GenerateOutwards(int from, int step);
    void GenerateSingleWorld(int index);
    void LoadWorldAsync(int index, int retriesLeft);
    void InsertInLoadedWorldList(WorldMapItemPtr item);

    IslandFactory makeIsland_;
    IAssetLoaderT<engine::BlueprintData>& assets_;
    engine::FrameLoop& loop_;
    WorldList worlds_;
    std::set<int> requestedWorlds_;
    rx::ReactiveCollection<WorldMapItemPtr> loadedWorlds_;
    rx::Lifetime life_;
};

} // namespace Zorbel::WorldMap
