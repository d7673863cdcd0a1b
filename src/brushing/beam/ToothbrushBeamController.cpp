/*
 * Turns each zone match into the beam's switch, its target zone and the place it starts from.
 */
#include "brushing/beam/ToothbrushBeamController.h"

#include "brushing/monsters/ZoneMatch.h"
#include "playerdata/recording/Zones.h"

namespace Zorbel::Brushing {

ToothbrushBeamController::ToothbrushBeamController(const IZoneMatchChecker& zoneChecker) {
    zoneChecker.Match().Subscribe(life_, [this](const MatchedDetection& seen) {
        const bool on = seen.match && seen.detection.IsValid();
        if (on) {
            currentZone_.Set(Vantrel::ToMouthZone(seen.detection.zone));
            brushHeadPosition_ = seen.detection.brushheadROI.Position();
        }
        // Set last, so that whoever aims the beam when it comes on already reads the new zone and
        // position.
        beamToggled_.Set(on);
    });
}

} // namespace Zorbel::Brushing
