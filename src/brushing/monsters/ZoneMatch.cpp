/*
 * Joins the prescribed zone with the brush detector's results, and passes the prescribed zones
 * back to the detector as hints. Both directions convert the game's zone to the detector's coarser
 * or differing type first, so that conversion decides what counts as the same place.
 */
#include "brushing/monsters/ZoneMatch.h"

#include "core/timing/GameplaySequence.h"
#include "foundation/camera/Detectors.h"
#include "playerdata/recording/Zones.h"

namespace Zorbel::Brushing {

rx::Observable<std::pair<bool, Vantrel::DetectionMouthZone16>> IZoneMatchChecker::ZoneMatch() const {
    return Match().Select([](const MatchedDetection& seen) { return std::pair(seen.match, seen.detection.zone); });
}

rx::Observable<MatchedDetection> ZoneMatchChecker::Match() const {
    return runner_.Zone().CombineLatest(
        brushDetector_.DetectionResult(), [](Vantrel::MouthZone16 zone, const Vantrel::BrushDetectionResult& result) {
            return MatchedDetection{Vantrel::ToDetectionZone(zone) == result.zone, result};
        });
}

// Distinct remembers all earlier zones, not just the last one: prescriptions A, B, A give the
// hints A, B. The subscription ends with this object.
BrushDetectorHintUpdater::BrushDetectorHintUpdater(Vantrel::IBrushDetector& brushDetector,
                                                   const IGameplaySequenceRunner& runner)
    : subscription_(runner.Zone().Distinct().Subscribe([&brushDetector](Vantrel::MouthZone16 zone) {
          brushDetector.UpdateGameHint(Vantrel::ToDetectionZone(zone));
      })) {}

} // namespace Zorbel::Brushing
