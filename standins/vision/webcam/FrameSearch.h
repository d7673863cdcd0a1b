#pragma once

#include "vision/webcam/BrushSpotter.h"
#include "vision/webcam/FaceSpotter.h"

#include <deque>

namespace Vantrel::Vision {

/// The search of each frame of a run: the face, then the brush beside its mouth. The mouth is where the face showed it
/// while no brush was near, so that a brush on the teeth, which draws the smile cascade up or down, does not move it.
class FrameSearch {
public:
    Sighting Look(const cv::Mat& view, const Request& request);
    /// The face that the last frame's brush was placed by, if any: the eyes where its square has them, and the mouth.
    const std::optional<Eyes>& LastFace() const { return lastFace_; }

private:
    /// The mouth of the face found last, from its readings.
    std::optional<QPointF> Remembered() const;

    FaceSpotter faces_;
    BrushSpotter brushes_;
    std::optional<Eyes> lastFace_;
    double lastFaceTime_ = 0;
    /// The smile cascade's recent readings while no brush was near: their heights in the face's square.
    std::deque<double> mouths_;
};

} // namespace Vantrel::Vision
