/*
 * Settles what a brushing session uses: a mask drawn at random from the owned ones, and the jaw
 * and beam that are equipped. The mask is fixed in the constructor, whereas jaw and beam start at
 * null and get their value when the list that their constructor asks for arrives. Both gear
 * selectors share one pipeline, which looks up the equipped identifier in a list as it is
 * published.
 */
#include "core/items/BrushingSelectors.h"

#include "core/items/GearListLoaders.h"
#include "core/items/MaskUnlockedComputer.h"
#include "core/progress/ProgressComputer.h"
#include "platform/engine/time/Random.h"

namespace Zorbel {
namespace {

template <class Item>
const Item* FindItem(const std::vector<const Item*>& items, const std::optional<QString>& identifier) {
    // An absent identifier equals no item's, so having nothing equipped ends in null just as an
    // unknown identifier does.
    const auto found = std::ranges::find_if(items, [&](const Item* item) { return item->Identifier() == identifier; });
    return found == items.end() ? nullptr : *found;
}

const IMaskDescriptor* DrawMask(const IWorldDescriptor& world, const Identifiers& owned, engine::Random& random) {
    return owned.empty() ? nullptr : FindItem(world.MaskDescriptors(), random.Pick(owned));
}

/// At each load of the list, its item that is equipped then, or else `fallback`.
template <class Interface, class Item>
rx::Observable<const Interface*> Equipped(const LoadedAssets<Item>& list, const Interface& fallback,
                                          const ReactiveGameProgress& progress, const IProgressComputer& computer) {
    // The first value is what the list holds at subscription. Without the skip, a list that is
    // still absent would select the fallback at once instead of leaving null. The lambda refers to
    // the caller's objects, which must outlive the subscription.
    return list.Skip(1).Select([&](const std::optional<std::vector<const Item*>>& items) {
        const Interface* item =
            items ? FindItem(*items, computer.GetEquippedItem(progress, fallback.ItemType())) : nullptr;
        return item ? item : &fallback;
    });
}

} // namespace

RandomMaskSelector::RandomMaskSelector(const IWorldDescriptor& world, const ReactiveGameProgress& progress,
                                       const IMaskUnlockedComputer& maskUnlockedComputer, engine::Random& random)
    : BrushingMaskSelector(DrawMask(world, maskUnlockedComputer.ComputeUnlockedMasksOfWorld(progress, world), random)) {
}

BrushingJawSelector::BrushingJawSelector(const IJawDescriptor& defaultJaw, JawAssetListLoader& loader,
                                         const ReactiveGameProgress& progress,
                                         const IProgressComputer& progressComputer)
    : selectedJaw_(Equipped(loader.LoadedList(), defaultJaw, progress, progressComputer), nullptr) {
    // Must follow the set-up of the property: a load that finished earlier would be the value that
    // `Skip(1)` drops.
    loader.LoadJaws();
}

BrushingBeamSelector::BrushingBeamSelector(const IBeamDescriptor& defaultBeam, BeamAssetListLoader& loader,
                                           const ReactiveGameProgress& progress,
                                           const IProgressComputer& progressComputer)
    : selectedBeam_(Equipped(loader.LoadedList(), defaultBeam, progress, progressComputer), nullptr) {
    loader.LoadBeams();
}

} // namespace Zorbel
