#pragma once

namespace di {
class Container;
}

namespace Zorbel {
class IWorldDescriptor;
}

namespace Zorbel::WorldMap {

/// The ways between and out of the island screen and the gear screen.
class IDetailedIslandController {
public:
    virtual ~IDetailedIslandController() = default;

    /// Starts the level with the selected mask. `isCurrent` tells a first try from a replay.
    virtual void LoadLevel(const IWorldDescriptor& world, int level, bool isCurrent) = 0;
    virtual void GoBackToWorldMap() = 0;
    virtual void GoToSelectYourGear() = 0;
    virtual void GoBackToDetailedIsland() = 0;
};

/// Binds the `IDetailedIslandController`, with its analytics.
void DetailedIslandControllerInstaller(di::Container& container);

} // namespace Zorbel::WorldMap
