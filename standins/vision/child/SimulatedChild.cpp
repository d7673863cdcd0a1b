/*
 * Turns each request into a pose of a cartoon child, which Look reports as face and brush results
 * and Draw paints. The head sways and blinks by the request's time alone, while the tour, the
 * strokes and the brush's glide add up from look to look. The steering is read anew at each look,
 * so it must outlive this object and a change shows from the next one. Draw uses the pose of the
 * last Look, so Look has to come first.
 */
#include "vision/child/SimulatedChild.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantrel::Vision {
namespace {

// In the art's units: the view is at least this large, and the child stands in its middle.
constexpr QSizeF kSmallestView(1080, 1600);
constexpr double kEyeHeight = 0.6;
constexpr double kEyeDistance = 240;
constexpr double kNeckDrop = 330;
constexpr double kBrushHeadWidth = 110;

/// Long enough for a zone to come clean.
constexpr double kSecondsPerTourStop = 7;
constexpr double kBlinkPeriod = 3.7;
constexpr double kBlinkDuration = 0.14;

// The outer faces come first: they are all that a real camera can tell without a hint.
constexpr auto kTour = [] {
    using enum DetectionMouthZone16;
    return std::array{UpMolLeExt, UpIncExt,   UpMolRiExt, LoMolRiExt, LoIncExt,   LoMolLeExt, UpMolLeOcc, UpMolRiOcc,
                      LoMolRiOcc, LoMolLeOcc, UpMolLeInt, UpIncInt,   UpMolRiInt, LoMolRiInt, LoIncInt,   LoMolLeInt};
}();

double StrokesPerSecond(BrushingSpeed speed) {
    return speed == BrushingSpeed::TooFast ? 6.5 : speed == BrushingSpeed::TooSlow ? 0.6 : 2.6;
}

/// Molars of the other jaw and the other side, which no rule takes for a near miss.
DetectionMouthZone16 FarFrom(DetectionMouthZone16 zone) {
    const QPointF place = PlaceOf(zone);
    return ZoneAt({place.x() < 0 ? 0.5 : -0.5, -place.y()}, DetectionMouthZone16::None);
}

/// The view for that aspect, with the child standing at rest in it.
Pose Standing(double aspect) {
    Pose pose;
    // Expanding keeps the aspect and lets one side outgrow the smallest view: 0.5 gives 1080 by
    // 2160, and 0.75 gives 1200 by 1600.
    pose.view = QSizeF(aspect, 1).scaled(kSmallestView, Qt::KeepAspectRatioByExpanding);
    pose.origin = {pose.view.width() / 2, pose.view.height() * (1 - kEyeHeight)};
    return pose;
}

} // namespace

SimulatedChild::SimulatedChild(const Steering& steering, ChildPainter::ArtToCome art, double aspect, QSize picture)
    : steering_(steering), picture_(picture),
      painter_(std::move(art), aspect > 0 ? Standing(aspect) : Pose(), picture) {}

void SimulatedChild::Expect(double aspect) {
    if (aspect > 0)
        painter_.Expect(Standing(aspect), picture_);
}

Sighting SimulatedChild::Look(const Request& request) {
    // Taken before PoseHead overwrites the pose's time. A step back in time counts as 0 and a long
    // gap as a quarter of a second, so the brush does not leap after a pause.
    const double elapsed = std::clamp(request.time - pose_.time, 0.0, 0.25);
    PoseHead(request);
    pose_.brush.reset();
    // Brought up to date before PoseBrush, whose ChooseZone reads it. A look without the brush
    // sets it to 0, so the tour begins again at its first stop.
    brushingTime_ = request.wantsBrush && steering_.showsBrush ? brushingTime_ + elapsed : 0;
    return {.face = steering_.showsFace ? pose_.eyes.ToResult(pose_.view) : FaceDetectorResult{},
            .brush = request.wantsBrush && steering_.showsBrush ? PoseBrush(request, elapsed) : kNoBrush};
}

void SimulatedChild::Draw(QImage& picture) {
    if (pose_.view.isEmpty())
        return;
    painter_.Draw(pose_, picture);
}

void SimulatedChild::PoseHead(const Request& request) {
    const double time = pose_.time = request.time;
    const Pose standing = Standing(request.aspect);
    pose_.view = standing.view;
    pose_.origin = standing.origin;
    pose_.blinking = std::fmod(time, kBlinkPeriod) > kBlinkPeriod - kBlinkDuration;
    pose_.underTowel = !steering_.showsFace;

    QTransform neck;
    // Points are rotated first and moved second, so the head tilts about the neck, 330 below the
    // eyes. Without sway the eyes land 120 to either side of the origin.
    neck.translate(pose_.origin.x(), pose_.origin.y() + kNeckDrop + 5 * std::sin(time * 2.2));
    neck.rotateRadians(0.06 * std::sin(time * 1.1));
    pose_.eyes = {neck.map(QPointF(-kEyeDistance / 2, -kNeckDrop)), neck.map(QPointF(kEyeDistance / 2, -kNeckDrop))};
}

DetectionMouthZone16 SimulatedChild::ChooseZone(DetectionMouthZone16 hint) const {
    if (steering_.zone)
        return *steering_.zone;
    // After 15 seconds of brushing this is stop 2, UpMolRiExt; after 112 the tour starts over.
    if (hint == DetectionMouthZone16::None)
        hint = kTour[std::size_t(brushingTime_ / kSecondsPerTourStop) % kTour.size()];
    return steering_.missesZone ? FarFrom(hint) : hint;
}

BrushDetectionResult SimulatedChild::PoseBrush(const Request& request, double elapsed) {
    using enum BrushBorderState;
    BrushDetectionResult result{ChooseZone(request.hint), steering_.speed, steering_.border};
    stroke_ += elapsed * StrokesPerSecond(steering_.speed) * 2 * std::numbers::pi;
    // Closes about 63% of the gap in 0.1 seconds, however many looks that takes. The reported zone
    // changes at once; only the drawn brush glides.
    reach_ += (PlaceOf(result.zone) - reach_) * (1 - std::exp(-10 * elapsed));

    const QPointF scrub(20 * std::sin(stroke_), 6 * std::cos(stroke_));
    Pose::Brush brush{pose_.eyes.BesideMouth(reach_) + scrub, 16 + 30 * reach_.x(), true, reach_.y() < 0};
    if (const auto pointer = steering_.pointer) {
        // The pointer is y-up and the view y-down. It overrides the steered zone and border, but
        // not the speed.
        brush.head = {pointer->x() * pose_.view.width(), (1 - pointer->y()) * pose_.view.height()};
        const QPointF offset = pose_.eyes.FromMouth(brush.head);
        result.zone = ZoneAt(offset, request.hint);
        result.borderState = BorderStateOf(ToRegion(brush.head, 0, pose_.view));
        brush = {brush.head, 20, result.zone != DetectionMouthZone16::None, offset.y() < 0};
    } else if (result.borderState == ClosetoBorder) {
        brush = {{pose_.view.width() * 0.95, pose_.origin.y() + 120 + scrub.x()}, 100};
    }

    // A brush out of sight is reported without a zone, and the pose stays without one.
    if (result.borderState != InImage && result.borderState != ClosetoBorder)
        return {.speed = BrushingSpeed::Unknown, .borderState = result.borderState};
    pose_.brush = brush;
    result.brushheadROI = ToRegion(brush.head, kBrushHeadWidth, pose_.view);
    return result;
}

} // namespace Vantrel::Vision
