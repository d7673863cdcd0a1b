#pragma once

#include "core/assets/AssetListLoader.h"
#include "core/worlds/WorldProgressComputer.h"
#include "worldmap/map/WorldMapItem.h"

namespace di {
class Container;
}

namespace Zorbel::WorldMap {

/// The model of the map, and every road out of it but those that lead to a brushing.
class IWorldMapController {
public:
    using Flag = rx::ReadOnlyReactiveProperty<bool>;

    virtual ~IWorldMapController() = default;

    /// When it is published, `CurrentWorld` and the last island's flags are already right.
    virtual const LoadedAssets<IWorldDescriptor>& LoadedWorldList() const = 0;
    /// The index of the world that the map opens on. The stars may have reached it while it is still locked.
    virtual int CurrentWorld() const = 0;
    /// The child has no toothbrush that the camera knows, and brushes on the timer island instead.
    virtual bool IsTimerModeActive() const = 0;
    virtual bool IsLastWorldActive() const = 0;
    virtual bool IsLastWorldUnlocked() const = 0;
    virtual bool IsWorldUnLocked(const IWorldDescriptor& world) const = 0;
    virtual WorldStars WorldStarsCompletion(const IWorldDescriptor& world) const = 0;

    /// Unlocks the island's world if its state is `Locked`, and publishes it on `WorldUnveiled`.
    virtual void RequestUnveil(const WorldMapItemPtr& item) = 0;
    virtual rx::Observable<WorldMapItemPtr> WorldUnveiled() const = 0;
    virtual void RequestLastWorldUnveil() = 0;

    virtual const Flag& HasUnseenMasks() const = 0;
    /// Both are known once the backend has told the brushing streak, or has failed to.
    virtual const Flag& HasFirstClaimableMission() const = 0;
    virtual const rx::ReadOnlyReactiveProperty<int>& ClaimableMissions() const = 0;

    virtual void ReturnToHome() = 0;
    /// Goes home, and tells Home that the islands could not be fetched.
    virtual void GiveUpOnWorlds() = 0;
    virtual void GoToToothbrushSelection() = 0;
    virtual void GoToMissions() = 0;
    virtual void GoToShop() = 0;
    virtual void GoToPhotoBooth() = 0;
    virtual void GoToTimedBrushing() = 0;
    virtual void GoToLastWorld() = 0;
};

/// Binds the `IWorldMapController`, with its analytics and the lists and rules that it needs.
void WorldMapControllerInstaller(di::Container& container);

} // namespace Zorbel::WorldMap
