#pragma once

#include "vision/webcam/BrushSpotter.h"
#include "vision/webcam/FaceSpotter.h"

#include <deque>

namespace Vantrel::Vision {

/// The search of each frame of a run: the face, then the brush beside its mouth. The mouth lies where the face showed
/// it while no brush was near, below its steadied eyes, so that a brush on the teeth, which draws the smile cascade up
/// or down, does not move it.
class FrameSearch {
public:
    Sighting Look(const cv::Mat& view, const Request& request);

private:
    void Steady(const Eyes& eyes);
    /// The mouth of the face found last, from its readings.
    std::optional<QPointF> Remembered() const;

    FaceSpotter faces_;
    BrushSpotter brushes_;
    /// The steadied eyes and the mouth that the last brush was placed by.
    std::optional<Eyes> lastFace_;
    double lastFaceTime_ = 0;
    std::optional<Eyes> steadyEyes_;
    /// The smile cascade's recent readings while no brush was near: how far below the eyes, in eye distances.
    std::deque<double> mouths_;
};

} // namespace Vantrel::Vision
