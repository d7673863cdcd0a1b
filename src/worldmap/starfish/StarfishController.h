#pragma once

#include "core/progress/GameProgress.h"
#include "platform/rx/ReactiveProperty.h"

namespace di {
class Container;
}

namespace Zorbel::WorldMap {

/// The starfishes hidden on one world's island.
class IStarfishController {
public:
    virtual ~IStarfishController() = default;

    /// False if it had been found before. The fifth pays the reward.
    virtual bool UnlockStarfish(Starfish starfish) = 0;
    /// It also follows what a sync brings from another device.
    virtual const rx::ReadOnlyReactiveProperty<Starfish>& Found() const = 0;
};

/// Binds the `IStarfishController` of the bound world, with its analytics.
void StarfishInstaller(di::Container& container);

} // namespace Zorbel::WorldMap
