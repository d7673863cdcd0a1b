#pragma once

#include "foundation/camera/MouthZone.h"

namespace Zorbel::Brushing {

/// Decides which zones were brushed well enough to slay their monster.
class ISlainMonstersController {
public:
    virtual ~ISlainMonstersController() = default;
    virtual int NumberOfSlainMonsters() const = 0;
    virtual bool IsMonsterSlainInZone(Vantrel::MouthZone16 zone) const = 0;
};

} // namespace Zorbel::Brushing
