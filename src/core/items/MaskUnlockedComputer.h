#pragma once

#include "core/progress/ReactiveGameProgress.h"
#include "core/worlds/IWorldDescriptor.h"

#include <memory>

namespace Zorbel {

/// Which masks a child owns, and which of them the shop and the map still mark as new.
class IMaskUnlockedComputer {
public:
    using Progress = ReactiveGameProgress;
    using Mask = IMaskDescriptor;
    using World = IWorldDescriptor;

    virtual ~IMaskUnlockedComputer() = default;

    /// Wearing no mask is always unlocked.
    virtual bool IsUnlocked(const Progress& progress, const Mask& mask) const = 0;
    virtual bool IsUnseenShop(const Progress& progress, const Mask& mask) const = 0;
    virtual bool IsUnseenMap(const Progress& progress, const Mask& mask) const = 0;
    virtual Identifiers ComputeUnlockedMasksOfWorld(const Progress& progress, const World& world) const = 0;
    virtual bool HasUnlockedMasks(const Progress& progress, const World& world) const = 0;
    /// Whether a mask that has a price is still locked.
    virtual bool HasBuyableMasks(const Progress& progress, const World& world) const = 0;
    /// Whether any of its masks has a price.
    virtual bool IsShopWorld(const World& world) const = 0;
    virtual bool HasNotSeenAtLeastOneMaskOfWorldInShop(const Progress& progress, const World& world) const = 0;
    virtual bool HasNotSeenAtLeastOneMaskOfWorldInWorldMap(const Progress& progress, const World& world) const = 0;
    virtual bool HasUnseenMasksInShop(const Progress& progress) const = 0;
    bool HasUnlockedAnyMaskOfWorld(const Progress& progress, const World& world) const {
        return HasUnlockedMasks(progress, world);
    }

    /// Gives the mask, and marks it as new unless it has been marked before.
    virtual void UnlockMask(Progress& progress, const Mask& mask) const = 0;
    virtual void UnlockAllMasks(Progress& progress, const WorldList& worlds) const = 0;
    /// Marks it as new unless it has been marked before.
    virtual void AddUnseenMask(Progress& progress, const Mask& mask) const = 0;
    /// Does nothing if it has been bought already or the diamonds do not suffice.
    virtual void BuyMask(Progress& progress, const Mask& mask) const = 0;
    /// Takes a gift back.
    virtual void LockMask(Progress& progress, const Mask& mask) const = 0;
    virtual void SeeMaskShop(Progress& progress, const Mask& mask) const = 0;
    virtual void SeeAllMasksShop(Progress& progress) const = 0;
    virtual void SeeAllMasksWorldMap(Progress& progress, const World& world) const = 0;
};

std::unique_ptr<IMaskUnlockedComputer> MakeMaskUnlockedComputer();

} // namespace Zorbel
