#pragma once

#include "core/brushing/BrushingReward.h"
#include "platform/rx/ReactiveDictionary.h"

namespace Zorbel::Brushing {

/// Tells of each zone's cleanliness as it becomes known.
class ITeethController {
public:
    virtual ~ITeethController() = default;
    virtual rx::Observable<std::pair<Vantrel::MouthZone16, Cleanliness>> CleanlinessByZone() const = 0;
};

/// Holds the cleanliness that a jaw in its container paints its teeth with.
class ITeethCleanlinessController {
public:
    virtual ~ITeethCleanlinessController() = default;
    virtual const rx::ReactiveDictionary<Vantrel::MouthZone16, Cleanliness>& CleanlinessByZoneDictionary() const = 0;
};

} // namespace Zorbel::Brushing
