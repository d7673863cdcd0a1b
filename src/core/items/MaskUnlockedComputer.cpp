/*
 * Keeps the record of owned masks and of the marks that show them as new, all of it in the
 * `ReactiveGameProgress` passed in. Gifts and purchases are stored in separate sets, and either
 * one makes a mask unlocked. The marks live in `unseenMasks`, one entry per mask with a flag each
 * for shop and map; small helpers read, collect and clear them, and the class combines these with
 * a filter by world.
 */
#include "core/items/MaskUnlockedComputer.h"

#include "core/items/ShopItemUnlockedComputer.h"

namespace Zorbel {
namespace {

/// The shop's or the map's flag of an `UnseenMask`.
using Marker = bool UnseenMask::*;
// Pointers to members let one helper body serve both flags.
constexpr Marker kInShop = &UnseenMask::unseenInShop;
constexpr Marker kOnMap = &UnseenMask::unseenInWorldmap;

// A mask without an entry counts as seen.
bool IsMarked(const ReactiveGameProgress& progress, const QString& mask, Marker marker) {
    const UnseenMask* unseen = progress.unseenMasks.Find(mask);
    return unseen && unseen->*marker;
}

// Returns copies of the keys, so a caller can change the map while going through the result.
Identifiers MarkedMasks(const ReactiveGameProgress& progress, Marker marker) {
    Identifiers masks;
    for (const auto& [mask, unseen] : progress.unseenMasks) {
        if (unseen.*marker)
            masks.push_back(mask);
    }
    return masks;
}

void Unmark(ReactiveGameProgress& progress, const Identifiers& masks, Marker marker) {
    for (const QString& mask : masks) {
        // Passes over masks that have no entry, which `At` below relies on, and those whose flag
        // is already cleared, which need no write.
        if (!IsMarked(progress, mask, marker))
            continue;
        // Edits a copy and stores it whole, so the other flag keeps its value.
        UnseenMask unseen = progress.unseenMasks.At(mask);
        unseen.*marker = false;
        progress.unseenMasks.Set(mask, unseen);
    }
}

// Filters its own copy, taken by value, and keeps the order. Identifiers that the world does not
// know are dropped.
Identifiers OfWorld(Identifiers identifiers, const IWorldDescriptor& world) {
    const MaskList masks = world.MaskDescriptors();
    std::erase_if(identifiers, [&masks](const QString& identifier) {
        return std::ranges::find(masks, identifier, &IMaskDescriptor::Identifier) == masks.end();
    });
    return identifiers;
}

class MaskUnlockedComputer final : public IMaskUnlockedComputer {
public:
    bool IsUnlocked(const Progress& progress, const Mask& mask) const override {
        const QString identifier = mask.Identifier();
        // The price plays no part here: a mask that costs nothing still has to be given, unlike in
        // `ShopItemUnlockedComputer`, where it counts as owned.
        return identifier.isEmpty() || progress.unlockedMasks.Contains(identifier) ||
               progress.shopUnlockedMasks.Contains(identifier);
    }

    bool IsUnseenShop(const Progress& progress, const Mask& mask) const override {
        return IsMarked(progress, mask.Identifier(), kInShop);
    }

    bool IsUnseenMap(const Progress& progress, const Mask& mask) const override {
        return IsMarked(progress, mask.Identifier(), kOnMap);
    }

    Identifiers ComputeUnlockedMasksOfWorld(const Progress& progress, const World& world) const override {
        return OfWorld(progress.EveryUnlockedMask(), world);
    }

    bool HasUnlockedMasks(const Progress& progress, const World& world) const override {
        return !ComputeUnlockedMasksOfWorld(progress, world).empty();
    }

    bool HasBuyableMasks(const Progress& progress, const World& world) const override {
        return std::ranges::any_of(world.MaskDescriptors(),
                                   [&](const Mask* mask) { return mask->Price() > 0 && !IsUnlocked(progress, *mask); });
    }

    bool IsShopWorld(const World& world) const override {
        return std::ranges::any_of(world.MaskDescriptors(), [](const Mask* mask) { return mask->Price() > 0; });
    }

    bool HasNotSeenAtLeastOneMaskOfWorldInShop(const Progress& progress, const World& world) const override {
        // Goes by the marks alone and does not ask whether the mask is still owned.
        return !OfWorld(MarkedMasks(progress, kInShop), world).empty();
    }

    bool HasNotSeenAtLeastOneMaskOfWorldInWorldMap(const Progress& progress, const World& world) const override {
        return !OfWorld(MarkedMasks(progress, kOnMap), world).empty();
    }

    bool HasUnseenMasksInShop(const Progress& progress) const override {
        return !MarkedMasks(progress, kInShop).empty();
    }

    void UnlockMask(Progress& progress, const Mask& mask) const override {
        progress.unlockedMasks.Add(mask.Identifier());
        AddUnseenMask(progress, mask);
    }

    void UnlockAllMasks(Progress& progress, const WorldList& worlds) const override {
        for (const World* world : worlds) {
            for (const Mask* mask : world->MaskDescriptors()) {
                // Passes over bought masks as well as gifts, so a purchase is not recorded a
                // second time as a gift. A world that is listed twice adds its masks once.
                if (!IsUnlocked(progress, *mask))
                    UnlockMask(progress, *mask);
            }
        }
    }

    void AddUnseenMask(Progress& progress, const Mask& mask) const override {
        // An entry stays after both flags are cleared and so remembers that the mask has been
        // announced. Adding it again then leaves it seen.
        if (!progress.unseenMasks.ContainsKey(mask.Identifier()))
            progress.unseenMasks.Add(mask.Identifier(), {.unseenInShop = true, .unseenInWorldmap = true});
    }

    void BuyMask(Progress& progress, const Mask& mask) const override {
        // Only an earlier purchase stops this, not a gift. The result of `Purchase` is dropped, so
        // the caller has to read the progress to learn whether the mask was bought. Buying sets no
        // mark.
        if (!progress.shopUnlockedMasks.Contains(mask.Identifier()))
            ShopItemUnlockedComputer::Purchase(progress, mask);
    }

    void LockMask(Progress& progress, const Mask& mask) const override {
        // Leaves `shopUnlockedMasks` alone, so a mask that was also bought stays unlocked.
        progress.unlockedMasks.Remove(mask.Identifier());
        // With the entry gone, unlocking the mask again marks it as new again.
        progress.unseenMasks.Remove(mask.Identifier());
    }

    void SeeMaskShop(Progress& progress, const Mask& mask) const override {
        Unmark(progress, {mask.Identifier()}, kInShop);
    }

    void SeeAllMasksShop(Progress& progress) const override {
        Unmark(progress, MarkedMasks(progress, kInShop), kInShop);
    }

    void SeeAllMasksWorldMap(Progress& progress, const World& world) const override {
        // Clears the map flag of this world's masks only; their shop flags and the marks of other
        // worlds stay.
        Unmark(progress, OfWorld(MarkedMasks(progress, kOnMap), world), kOnMap);
    }
};

} // namespace

std::unique_ptr<IMaskUnlockedComputer> MakeMaskUnlockedComputer() {
    return std::make_unique<MaskUnlockedComputer>();
}

} // namespace Zorbel
