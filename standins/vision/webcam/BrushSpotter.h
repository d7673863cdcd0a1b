#pragma once

#include "vision/Geometry.h"
#include "vision/Source.h"

#include <deque>
#include <opencv2/core.hpp>

namespace Vantrel::Vision {

/// Follows a yellow or coral brush head through a run of pictures, by its colour.
class BrushSpotter {
public:
    /// Fills in the brush's half of a sighting. Without `eyes` there is no zone.
    Sighting Find(const cv::Mat& picture, const std::optional<Eyes>& eyes, const Request& request);

private:
    struct Sample {
        double time;
        QPointF place;
    };

    BrushingSpeed MeasureSpeed(Sample sample, double eyeDistance);

    std::deque<Sample> trail_;
    BrushBorderState lastBorderState_ = BrushBorderState::NotDetected;
};

} // namespace Vantrel::Vision
