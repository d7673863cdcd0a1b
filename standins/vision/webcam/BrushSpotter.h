#pragma once

#include "vision/Geometry.h"
#include "vision/Source.h"

#include <deque>
#include <opencv2/core.hpp>

namespace Vantrel::Vision {

struct BrushHead {
    QPointF centre;
    double width;
    BrushColor color;
};

/// Follows a yellow or coral brush head through a run of pictures, by its colour.
class BrushSpotter {
public:
    /// The patch of a brush head's colour and size that is nearest to `near`.
    static std::optional<BrushHead> FindHead(const cv::Mat& picture, QPointF near, double eyeDistance);
    /// The brush's half of a sighting, from the head found in a picture of that size. Without `eyes` there is no zone.
    Sighting Follow(const std::optional<BrushHead>& head, QSizeF view, const std::optional<Eyes>& eyes,
                    const Request& request);
    /// Both.
    Sighting Find(const cv::Mat& picture, const std::optional<Eyes>& eyes, const Request& request);
    /// The length that sizes and speeds are measured in: the eyes', or a fifth of the view's width without them.
    static double EyeDistanceIn(QSizeF view, const std::optional<Eyes>& eyes);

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
