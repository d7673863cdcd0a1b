#pragma once

#include "foundation/camera/DetectionResults.h"
#include "platform/rx/Observable.h"

namespace Vantrel {
class IBrushDetector;
}

namespace Zorbel {
class IGameplaySequenceRunner;
}

namespace Zorbel::Brushing {

/// A detection, and whether it is of the prescribed zone. It may match without being valid.
struct MatchedDetection {
    bool match = false;
    Vantrel::BrushDetectionResult detection;
};

/// Compares where the child brushes with where the game asks.
class IZoneMatchChecker {
public:
    virtual ~IZoneMatchChecker() = default;
    /// A value for each detection and each new prescription, once there has been one of both.
    virtual rx::Observable<MatchedDetection> Match() const = 0;
    /// The same, reduced to the match and the detected zone.
    rx::Observable<std::pair<bool, Vantrel::DetectionMouthZone16>> ZoneMatch() const;
};

/// Compares a brush detector with a sequence runner.
class ZoneMatchChecker final : public IZoneMatchChecker {
public:
    ZoneMatchChecker(Vantrel::IBrushDetector& brushDetector, const IGameplaySequenceRunner& runner)
        : brushDetector_(brushDetector), runner_(runner) {}

    rx::Observable<MatchedDetection> Match() const override;

private:
    Vantrel::IBrushDetector& brushDetector_;
    const IGameplaySequenceRunner& runner_;
};

/// Tells the brush detector of each zone when it is prescribed for the first time.
class BrushDetectorHintUpdater {
public:
    BrushDetectorHintUpdater(Vantrel::IBrushDetector& brushDetector, const IGameplaySequenceRunner& runner);

private:
    rx::Subscription subscription_;
};

} // namespace Zorbel::Brushing
