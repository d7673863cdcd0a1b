#pragma once

#include "core/worlds/IWorldDescriptor.h"
#include "platform/rx/Observable.h"

namespace di {
class Container;
}

namespace Zorbel::BrushingRandomizer {

/// What a surprise brushing is played with.
struct Drawing {
    const IWorldDescriptor* assetsWorld;
    const IWorldDescriptor* monstersWorld;
    const IMaskDescriptor* mask;
    const IJawDescriptor* jaw;
    const IBeamDescriptor* beam;

    bool operator==(const Drawing&) const = default;
};

/// Draws a scenery and monsters among all worlds, and a mask, a jaw and a beam among those that the child owns.
class IBrushingRandomizerController {
public:
    virtual ~IBrushingRandomizerController() = default;

    /// Does nothing before the drawing.
    virtual void GoToBrushing() = 0;
    virtual void GoBackToWorldmap() = 0;
    /// The one drawing of this visit, once the lists have been loaded; at once for a late subscriber.
    virtual rx::Observable<Drawing> RandomizedItems() const = 0;
};

/// For the scene: the `IBrushingRandomizerController`, with its lists and its analytics.
void BrushingRandomizerInstaller(di::Container& container);

} // namespace Zorbel::BrushingRandomizer
