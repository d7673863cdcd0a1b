/*
 * Adds up sightings in plain counters and in maps keyed by what was seen, and turns them into
 * ratios when asked. A summary changes no count, so it can be taken at any time and counting goes
 * on after it.
 */
#include "vision/BrushStatistics.h"

#include <algorithm>

namespace Vantrel::Vision {
namespace {

// A value that was never seen has no entry, and counts as 0.
template <class Key>
int CountOf(const std::map<Key, int>& counts, Key key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

} // namespace

void BrushStatistics::Count(const Sighting& sighting) {
    ++frames_;
    withFace_ += sighting.face.IsValid();
    withBrush_ += sighting.brush.IsValid();
    // Yellow counts only along with a valid brush, so it never exceeds `withBrush_` and its ratio
    // stays within 1.
    withYellowBrush_ += sighting.brush.IsValid() && sighting.brushColor == BrushColor::Yellow;
    ++borders_[sighting.brush.borderState];
    ++speeds_[sighting.brush.speed];
    ++zones_[sighting.brush.zone];
}

BrushDetectorStats BrushStatistics::Summary() const {
    // Dividing by at least 1 gives 0 instead of NaN before the first frame.
    const auto ratio = [this](int count) { return float(count) / std::max(frames_, 1); };
    // A tie goes to yellow: 2 yellow among 4 brushes is 4 >= 4, and so does no brush at all, 0 >=
    // 0. Zone accuracy is the share of frames with some zone: 4 of 10 without one give 0.6.
    BrushDetectorStats stats{
        .nbCalls = frames_,
        .accuracyRoi = ratio(withBrush_),
        .accuracy3dPose = ratio(withFace_),
        .accuracyZonePrediction = ratio(frames_ - CountOf(zones_, DetectionMouthZone16::None)),
        .ratioUnknown = ratio(CountOf(borders_, BrushBorderState::Unknown)),
        .ratioNoDetection = ratio(CountOf(borders_, BrushBorderState::NotDetected)),
        .ratioOutOfFrame = ratio(CountOf(borders_, BrushBorderState::OutOfImage)),
        .ratioCloseToBorder = ratio(CountOf(borders_, BrushBorderState::ClosetoBorder)),
        .ratioInFrame = ratio(CountOf(borders_, BrushBorderState::InImage)),
        .nbTooFast = CountOf(speeds_, BrushingSpeed::TooFast),
        .nbTooSlow = CountOf(speeds_, BrushingSpeed::TooSlow),
        .brushColor = 2 * withYellowBrush_ >= withBrush_ ? BrushColor::Yellow : BrushColor::Coral,
        .yellowBrushRatio = float(withYellowBrush_) / std::max(withBrush_, 1),
        .isFullRange = 1,
        .faceInfo = ratio(withFace_),
    };
    // `detectedZones` follows the order of `kStatsZoneOrder`, not that of the map, and needs room
    // for all of it.
    std::ranges::transform(kStatsZoneOrder, stats.detectedZones.begin(),
                           [&](DetectionMouthZone16 zone) { return ratio(CountOf(zones_, zone)); });
    return stats;
}

} // namespace Vantrel::Vision
