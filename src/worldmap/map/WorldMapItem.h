#pragma once

#include "platform/data/Enum.h"

#include <memory>

namespace Zorbel {
class IWorldDescriptor;
}

namespace Zorbel::WorldMap {

class WorldPresenter;

/// `Locked` waits for stars, `BrushNeeded` for a toothbrush that the camera can follow.
DATA_ENUM(WorldMapItemState, Unlocked, Locked, BrushNeeded);

/// One world's island on the map.
struct WorldMapItem {
    /// The world's place in the list.
    int index = 0;
    const IWorldDescriptor* descriptor = nullptr;
    WorldPresenter* presenter = nullptr;
    WorldMapItemState worldState = WorldMapItemState::Locked;
};

using WorldMapItemPtr = std::shared_ptr<WorldMapItem>;

} // namespace Zorbel::WorldMap
