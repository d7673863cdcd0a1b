#pragma once

#include "foundation/camera/MouthZone.h"

#include <map>

namespace Zorbel {

class IMaskDescriptor;

/// How a zone's teeth look. `Prescribed` is only ever shown, never earned.
DATA_ENUM(Cleanliness, Clean, Medium, Dirty, Prescribed);

/// What one camera brushing has earned. The brushing scene fills it and hands it to the reward scene.
struct BrushingReward {
    int collectedDiamonds = 0;
    int earnedStars = 0; ///< Worked out by the reward scene.
    int slainMonsters = 0;
    int diamondsGift = 0;                      ///< 0 when the gift is a mask.
    const IMaskDescriptor* maskGift = nullptr; ///< Null when the gift is diamonds.
    std::map<Vantrel::MouthZone16, Cleanliness> cleanlinessByZone;
    /// Whether the device kept the payment into the child's progress, which the reward scene makes: its screens count
    /// the diamonds and the gift in only then.
    bool paid = false;
};

} // namespace Zorbel
