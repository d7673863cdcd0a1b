/*
 * Splits the detector's results in two: every result updates the visibility, but only valid ones
 * reach the position, which thus keeps its last value while the brush is out of sight.
 */
#include "brushing/head/ToothbrushHeadController.h"

#include "foundation/camera/Detectors.h"

namespace Zorbel::Brushing {

using Result = Vantrel::BrushDetectionResult;

ToothbrushHeadController::ToothbrushHeadController(Vantrel::IBrushDetector& brushDetector)
    : visibility_(brushDetector.DetectionResult().Select([](const Result& result) { return result.IsValid(); })),
      position_(brushDetector.DetectionResult()
                    .Where([](const Result& result) { return result.IsValid(); })
                    .Select([](const Result& result) { return result.brushheadROI.Position(); })) {}

} // namespace Zorbel::Brushing
