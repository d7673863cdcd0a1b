#pragma once

#include "vision/Source.h"

#include <map>

namespace Vantrel::Vision {

/// Counts what a brush detector has seen, frame by frame.
class BrushStatistics {
public:
    void Count(const Sighting& sighting);
    /// Ratios are of all frames, `yellowBrushRatio` of those with a brush. Lighting is not measured and stays 0.
    BrushDetectorStats Summary() const;

private:
    int frames_ = 0;
    int withFace_ = 0;
    int withBrush_ = 0;
    int withYellowBrush_ = 0;
    std::map<BrushBorderState, int> borders_;
    std::map<BrushingSpeed, int> speeds_;
    std::map<DetectionMouthZone16, int> zones_;
};

} // namespace Vantrel::Vision
