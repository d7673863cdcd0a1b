/*
 * Adds a found starfish to the set stored for its world and pays the reward when that set becomes
 * full. The set has the same key as the world's level progress.
 */
#include "core/worlds/StarfishComputer.h"

#include "core/worlds/WorldProgressComputer.h"

namespace Zorbel {

bool StarfishComputer::UnlockStarfish(ReactiveGameProgress& progress, const IWorldDescriptor& world,
                                      Starfish starfish) const {
    const QString key = GetProgressionKey(world);
    // The last starfish and its diamonds are one change.
    return progress.Keep([&] {
        const Starfish* before = progress.starfishes.Find(key);
        if (!before) {
            progress.starfishes.Add(key, starfish);
            return true;
        }
        // A repeated find leaves before the reward, so a full set is not paid for again.
        if (Contains(*before, starfish))
            return false;
        // Computed before `Set`, as `before` points into the stored collection that `Set` changes.
        const Starfish found = *before | starfish;
        progress.starfishes.Set(key, found);
        GainReward(progress, found);
        return true;
    });
}

bool StarfishComputer::IsEveryStarfishUnlocked(Starfish found) {
    using enum Starfish;
    return Contains(found, First | Second | Third | Fourth | Fifth);
}

void StarfishComputer::GainReward(ReactiveGameProgress& progress, Starfish found) {
    if (IsEveryStarfishUnlocked(found))
        progress.AddDiamonds(kDiamondReward);
}

} // namespace Zorbel
