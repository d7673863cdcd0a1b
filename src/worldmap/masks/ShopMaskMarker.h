#pragma once

#include "platform/rx/Observable.h"

namespace Vantrel {
class IProfileFacade;
}

namespace Zorbel {
class IBrushingMaskLoader;
class IMaskUnlockedComputer;
class IReactiveGameProgressRepository;
} // namespace Zorbel

namespace Zorbel::WorldMap {

/// Marks the masks that are for sale as new, for each child who has not been told of them yet.
class ShopMaskMarker {
public:
    ShopMaskMarker(IBrushingMaskLoader& masks, Vantrel::IProfileFacade& profiles,
                   IReactiveGameProgressRepository& progressRepository, const IMaskUnlockedComputer& maskRules);

    /// Marks them for whoever is playing, now and later, and tells each time whether the shop has news for that child.
    rx::Observable<bool> MarkForCurrentProfile() const;

private:
    IBrushingMaskLoader& masks_;
    Vantrel::IProfileFacade& profiles_;
    IReactiveGameProgressRepository& progressRepository_;
    const IMaskUnlockedComputer& maskRules_;
};

} // namespace Zorbel::WorldMap
