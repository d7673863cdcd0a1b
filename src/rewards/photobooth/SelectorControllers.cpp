/*
 * Describes masks and worlds for the two carousels and passes the carousels' choices on to the
 * model that both controllers share. Once the worlds have loaded, they are filtered and the model
 * makes its first selection, which reaches the mask controller through its subscriptions. Each
 * shown mask is marked as seen in the progress, and the signal that follows lets the world
 * controller check whether its world still has new masks.
 */
#include "rewards/photobooth/SelectorControllers.h"

#include "core/items/MaskUnlockedComputer.h"
#include "core/worlds/WorldListLoader.h"
#include "rewards/photobooth/SelectedMaskModel.h"

namespace Zorbel::Rewards {

MaskSelectorController::MaskSelectorController(SelectedMaskModel& model, const IMaskUnlockedComputer& maskRules,
                                               ReactiveGameProgress& progress)
    : model_(model), maskRules_(maskRules), progress_(progress) {
    model.SelectedMask().Subscribe(
        life_, [this](const IMaskDescriptor* mask) { selectedShopMask_.SetAndForceNotify(Describe(*mask)); });
    model.ShownMasks().Subscribe(life_, [this](const IMaskDescriptor* mask) {
        // The mark comes before the signal, because `SeenAllWorldMasks` reads the progress again
        // as soon as the signal arrives.
        maskRules_.SeeMaskShop(progress_, *mask);
        hasSeenMask_.OnNext();
    });
}

rx::Observable<std::vector<ShopMaskDescriptor>> MaskSelectorController::ShopMaskDescriptors() const {
    return model_.SelectedWorld().Select([this](const IWorldDescriptor* world) {
        std::vector<ShopMaskDescriptor> masks;
        // Keeps the order of the world's own list, so that the place of a description is also the
        // index that `SelectMask` expects.
        for (const IMaskDescriptor* mask : world->MaskDescriptors())
            masks.push_back(Describe(*mask));
        return masks;
    });
}

int MaskSelectorController::SelectedMaskIndex() const {
    return model_.SelectedMaskIndex();
}

void MaskSelectorController::SelectMask(int index) {
    model_.SelectMask(index);
}

// A locked mask with a price of 5 is buyable. With a price of 0 it is just locked, and once
// unlocked it is not buyable at any price.
ShopMaskDescriptor MaskSelectorController::Describe(const IMaskDescriptor& mask) const {
    const bool isLocked = !maskRules_.IsUnlocked(progress_, mask);
    return {{.id = mask.Identifier(),
             .icon = mask.ShopIcon(),
             .isBuyable = mask.Price() > 0 && isLocked,
             .isUnseen = maskRules_.IsUnseenShop(progress_, mask),
             .isLocked = isLocked},
            mask.Price()};
}

WorldSelectorController::WorldSelectorController(SelectedMaskModel& model, const MaskSelectorController& masks,
                                                 const IMaskUnlockedComputer& maskRules,
                                                 const ReactiveGameProgress& progress, const IWorldListLoader& loader)
    : model_(model), masks_(masks), maskRules_(maskRules), progress_(progress) {
    loader.LoadedWorldList().Subscribe(life_, [this](const std::optional<WorldList>& worlds) {
        // An empty optional carries no list and is passed over. Each list that does arrive starts
        // the selection anew.
        if (worlds)
            Initialize(*worlds);
    });
}

void WorldSelectorController::Initialize(WorldList worlds) {
    std::erase_if(worlds, [this](const IWorldDescriptor* world) {
        return !maskRules_.HasBuyableMasks(progress_, *world) &&
               !maskRules_.HasUnlockedAnyMaskOfWorld(progress_, *world);
    });
    // The model gets a copy, since the same filtered list is described below. An index must mean
    // the same world in the model and in the carousel.
    model_.SetAvailableWorldDescriptors(worlds);

    // Only now, because the first selection has marked a mask as seen.
    std::vector<ShopWorldDescriptor> descriptors;
    for (const IWorldDescriptor* world : worlds)
        descriptors.push_back(Describe(*world));
    descriptors_.SetAndForceNotify(std::move(descriptors));
}

// A world can be buyable and locked at once: some of its masks are for sale, and none is unlocked
// yet.
ShopWorldDescriptor WorldSelectorController::Describe(const IWorldDescriptor& world) const {
    return {{.id = world.Id(),
             .icon = world.ShopIslandSprite(),
             .isBuyable = maskRules_.HasBuyableMasks(progress_, world),
             .isUnseen = maskRules_.HasNotSeenAtLeastOneMaskOfWorldInShop(progress_, world),
             .isLocked = !maskRules_.HasUnlockedAnyMaskOfWorld(progress_, world)},
            maskRules_.IsShopWorld(world)};
}

rx::Observable<bool> WorldSelectorController::SeenAllWorldMasks() const {
    return masks_.HasSeenMask().Select([this] {
        // The selected world has a value here, because the model takes a mask only out of a world
        // that it has already published.
        return !maskRules_.HasNotSeenAtLeastOneMaskOfWorldInShop(progress_, *model_.SelectedWorld().Value());
    });
}

int WorldSelectorController::SelectedWorldIndex() const {
    return model_.SelectedWorldIndex();
}

void WorldSelectorController::SelectWorld(int index) {
    model_.SelectWorld(index);
}

} // namespace Zorbel::Rewards
