/*
 * Converts between places in the view, offsets from the mouth and zones of the teeth. The line
 * between the eyes serves as the unit and the axis of a face, so an offset means the same however
 * large or tilted the head is. One table links zones with jaw, side and surface, and is searched
 * in both directions.
 */
#include "vision/Geometry.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace Vantrel::Vision {
namespace {

// In eye distances.
constexpr double kMouthDrop = 1; // Below the eyes, for a face whose mouth was not seen.
constexpr double kMolarOffset = 0.32;
constexpr double kJawOffset = 0.12;
constexpr double kReach = 1.2;
constexpr double kEyeWidth = 0.45;

constexpr float kBorderWidth = 0.08f;

// The signs are used as factors in `PlaceOf`. With y pointing down, -1 puts the upper jaw above
// the mouth.
enum Side { Left = -1, Front, Right };
enum Jaw { Upper = -1, Lower = 1 };

struct Teeth {
    DetectionMouthZone16 zone;
    Jaw jaw;
    Side side;
    MolarSurface surface;
};

// Front teeth have no occlusal row; every other combination has one. The last row doubles as the
// fallback of `TeethOf`, so it must stay an exterior one.
constexpr auto kTeeth = [] {
    using enum DetectionMouthZone16;
    using enum MolarSurface;
    return std::to_array<Teeth>({
        {UpMolLeInt, Upper, Left, Interior},
        {UpMolLeOcc, Upper, Left, Occlusal},
        {UpMolLeExt, Upper, Left, Exterior},
        {UpMolRiInt, Upper, Right, Interior},
        {UpMolRiOcc, Upper, Right, Occlusal},
        {UpMolRiExt, Upper, Right, Exterior},
        {UpIncInt, Upper, Front, Interior},
        {UpIncExt, Upper, Front, Exterior},
        {LoMolLeInt, Lower, Left, Interior},
        {LoMolLeOcc, Lower, Left, Occlusal},
        {LoMolLeExt, Lower, Left, Exterior},
        {LoMolRiInt, Lower, Right, Interior},
        {LoMolRiOcc, Lower, Right, Occlusal},
        {LoMolRiExt, Lower, Right, Exterior},
        {LoIncInt, Lower, Front, Interior},
        {LoIncExt, Lower, Front, Exterior},
    });
}();

// `None` has no row and gets the last one, which makes the exterior the surface when there is no
// hint.
const Teeth& TeethOf(DetectionMouthZone16 zone) {
    const auto found = std::ranges::find(kTeeth, zone, &Teeth::zone);
    return found == kTeeth.end() ? kTeeth.back() : *found;
}

// A quarter turn that keeps the length: (1, 0), from eye to eye, becomes (0, 1), down the face.
QPointF TurnedDown(QPointF across) {
    return {-across.y(), across.x()};
}

} // namespace

FaceDetectorResult Eyes::ToResult(QSizeF view) const {
    const QLineF line(left, right);
    return {.leftEye = ToRegion(left, line.length() * kEyeWidth, view),
            .rightEye = ToRegion(right, line.length() * kEyeWidth, view),
            .interpupillaryDistance = float(line.length() / view.width()),
            .rotation = {.z = float(std::atan2(line.dy(), line.dx()))}};
}

QPointF Eyes::FromMouth(QPointF place) const {
    const QPointF across = right - left;
    // Dividing by the squared eye distance both normalises the axis and changes the unit. With
    // eyes at (0, 0) and (100, 0) and no mouth seen, the mouth is at (50, 100), and the place (82,
    // 112) gives (0.32, 0.12). The eyes must not coincide.
    const QPointF offset = (place - BesideMouth({})) / QPointF::dotProduct(across, across);
    return {QPointF::dotProduct(offset, across), QPointF::dotProduct(offset, TurnedDown(across))};
}

QPointF Eyes::BesideMouth(QPointF offset) const {
    const QPointF across = right - left;
    const QPointF middle = mouth.value_or((left + right) / 2 + TurnedDown(across) * kMouthDrop);
    return middle + across * offset.x() + TurnedDown(across) * offset.y();
}

QTransform ViewToPicture(QSizeF view, QSize picture) {
    // View x becomes picture y and view y becomes picture x, each scaled to fill the picture.
    return {0, picture.height() / view.width(), picture.width() / view.height(), 0, 0, 0};
}

ROI ToRegion(QPointF centre, double width, QSizeF view) {
    // Turns y upwards: 200 down in a view 1000 high gives 0.8.
    return {float(centre.x() / view.width()), float(1 - centre.y() / view.height()), float(width / view.width())};
}

BrushBorderState BorderStateOf(const ROI& brushHead) {
    // Distance from the centre to the nearest edge; the head's width plays no part. An x of 0.95
    // leaves 0.05, which is close to the border.
    const float margin = std::min({brushHead.x, 1 - brushHead.x, brushHead.y, 1 - brushHead.y});
    if (margin <= 0)
        return BrushBorderState::OutOfImage;
    return margin < kBorderWidth ? BrushBorderState::ClosetoBorder : BrushBorderState::InImage;
}

QPointF PlaceOf(DetectionMouthZone16 zone) {
    const Teeth& teeth = TeethOf(zone);
    return {int(teeth.side) * kMolarOffset, int(teeth.jaw) * kJawOffset};
}

DetectionMouthZone16 ZoneAt(QPointF offset, DetectionMouthZone16 hint) {
    if (std::hypot(offset.x(), offset.y()) > kReach)
        return DetectionMouthZone16::None;
    const Jaw jaw = offset.y() < 0 ? Upper : Lower;
    // The front reaches to 0.192 on both sides: 0.15 is front, 0.2 is right. Molars lie at 0.32,
    // so a place from `PlaceOf` finds its own side again.
    const Side side = std::abs(offset.x()) < kMolarOffset * 0.6 ? Front : offset.x() < 0 ? Left : Right;
    MolarSurface surface = TeethOf(hint).surface;
    // Without this the search below would find no row, and its result is used unchecked.
    if (side == Front && surface == MolarSurface::Occlusal)
        surface = MolarSurface::Exterior;
    return std::ranges::find_if(
               kTeeth,
               [&](const Teeth& teeth) { return teeth.jaw == jaw && teeth.side == side && teeth.surface == surface; })
        ->zone;
}

} // namespace Vantrel::Vision
