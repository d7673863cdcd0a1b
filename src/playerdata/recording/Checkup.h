#pragma once

#include "foundation/camera/MouthZone.h"

#include <QDateTime>
#include <chrono>
#include <map>

namespace Vantrel {

struct ProcessedBrushing;

/// How well one brushing covered the mouth. Coverages run from 0 to 1.
struct Checkup {
    std::map<DetectionMouthZone16, float> zoneCoverage{};
    float totalCoverage = 0; ///< The mean of the zones.
    QDateTime date{};
    float duration = 0; ///< Seconds.

    bool IsValid() const { return totalCoverage != 0; }
    /// 0 for a zone that has no entry.
    float operator[](DetectionMouthZone16 zone) const;
};

/// Grades brushings.
class ICheckupCalculator {
public:
    virtual ~ICheckupCalculator() = default;
    /// A timed brushing, or one whose passes cannot be read, has 0 in every zone.
    virtual Checkup Calculate(const ProcessedBrushing& brushing) const = 0;
};

/// Holds every zone to the same target, whatever the brushing's goal.
class CheckupCalculator : public ICheckupCalculator {
public:
    static constexpr std::chrono::milliseconds kTargetTimePerZone{5000};

    Checkup Calculate(const ProcessedBrushing& brushing) const override;
};

} // namespace Vantrel
