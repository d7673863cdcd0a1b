/*
 * Combines the loaded mask list with the current profile and, whenever either changes, records the
 * masks with a price as unseen in that profile's progress before asking whether the shop has
 * unseen ones. The work happens inside the subscription, so nothing is marked until somebody
 * subscribes.
 */
#include "worldmap/masks/ShopMaskMarker.h"

#include "core/items/BrushingMaskLoader.h"
#include "core/items/MaskUnlockedComputer.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "playerdata/profiles/IProfileFacade.h"

namespace Zorbel::WorldMap {

ShopMaskMarker::ShopMaskMarker(IBrushingMaskLoader& masks, Vantrel::IProfileFacade& profiles,
                               IReactiveGameProgressRepository& progressRepository,
                               const IMaskUnlockedComputer& maskRules)
    : masks_(masks), profiles_(profiles), progressRepository_(progressRepository), maskRules_(maskRules) {
    // Starts the load that `MarkForCurrentProfile` depends on; while there is no list or no
    // profile, it answers false and marks nothing.
    masks_.LoadMasks();
}

rx::Observable<bool> ShopMaskMarker::MarkForCurrentProfile() const {
    return masks_.LoadedMaskList().CombineLatest(
        profiles_.CurrentProfile(), [this](const std::optional<MaskList>& masks, const Vantrel::ProfilePtr& profile) {
            if (!masks || !profile)
                return false;
            auto& progress = progressRepository_.Fetch(*profile);
            for (const IMaskDescriptor* mask : *masks) {
                if (mask->Price() != 0)
                    maskRules_.AddUnseenMask(progress, *mask);
            }
            return maskRules_.HasUnseenMasksInShop(progress);
        });
}

} // namespace Zorbel::WorldMap
