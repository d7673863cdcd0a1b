#pragma once

namespace di {
class Container;
}

namespace Zorbel {
class IWorldDescriptor;
}

namespace Zorbel::WorldMap {

/// The map's gateway to a world: to its island screen, or straight into a level, without a mask.
class ILevelSelector {
public:
    virtual ~ILevelSelector() = default;

    virtual void LoadLevel(const IWorldDescriptor& world, int level) = 0;
    /// The world's first level not yet completed, by the current child's progress as it is at the call.
    virtual void LoadNextLevel(const IWorldDescriptor& world) = 0;
    virtual void LoadWorld(const IWorldDescriptor& world) = 0;
};

/// Binds the `ILevelSelector`, with its analytics.
void LevelSelectorInstaller(di::Container& container);

} // namespace Zorbel::WorldMap
