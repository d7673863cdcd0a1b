#pragma once

#include "core/progress/ReactiveGameProgress.h"

namespace Zorbel {

class IWorldDescriptor;

/// Records the starfishes that a child finds on an island, and pays for the full set.
class StarfishComputer {
public:
    static constexpr int kDiamondReward = 150;

    /// False if it had been found before, or if the device could not keep it.
    bool UnlockStarfish(ReactiveGameProgress& progress, const IWorldDescriptor& world, Starfish starfish) const;
    static bool IsEveryStarfishUnlocked(Starfish found);

private:
    static void GainReward(ReactiveGameProgress& progress, Starfish found);
};

} // namespace Zorbel
