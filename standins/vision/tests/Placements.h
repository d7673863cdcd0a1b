#pragma once

#include "vision/Geometry.h"
#include "vision/webcam/FrameSearch.h"

#include <QLineF>
#include <QTransform>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

// Brush placements on faces of every proportion, made from the one portrait on this machine: stretched round and
// long, tilted, and with a yellow brush head drawn at the upper and lower teeth on the left, the front and the right,
// its handle pointing outwards or lying across the mouth. The webcam tests and the benchmarks both read them.

namespace Vantrel::Vision::Placements {

// From the package python-matplotlib-data; the places were read off by eye.
inline constexpr char kPortrait[] = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
inline constexpr QPointF kLeftEye(222, 191), kRightEye(305, 187), kMouth(265, 277);

/// The brushing view's shape, taller than wide.
inline constexpr int kWidth = 360, kHeight = 780;
/// Upright stretches of the face (its mouth then lies 0.85 to 1.5 eye distances below the eyes) and tilts in degrees.
inline constexpr double kStretches[] = {0.8, 0.9, 1.05, 1.2, 1.4};
inline constexpr double kTilts[] = {-15, 0, 15};
/// A brush head on the upper or lower teeth lies this far above or below the mouth's middle, in eye distances.
inline constexpr double kJawDepth = 0.15;

enum class Handle { Outwards, Across };
enum class Side { Left = -1, Front = 0, Right = 1 };
inline constexpr Side kSides[] = {Side::Left, Side::Front, Side::Right};

struct Face {
    double stretch;
    double tilt;
    QTransform move; ///< From the portrait into the view.

    QPointF LeftEye() const { return move.map(kLeftEye); }
    QPointF RightEye() const { return move.map(kRightEye); }
    QPointF Mouth() const { return move.map(kMouth); }
    double EyeDistance() const { return QLineF(LeftEye(), RightEye()).length(); }
    /// A place beside the mouth along the head's own axes (y down), in eye distances.
    QPointF BesideMouth(QPointF offset) const {
        const QPointF across = RightEye() - LeftEye();
        return Mouth() + across * offset.x() + QPointF(-across.y(), across.x()) * offset.y();
    }
};

struct Placement {
    const Face* face;
    bool upper;
    Side side;
    Handle handle;

    /// Where the head's middle is drawn.
    QPointF Head() const { return face->BesideMouth({int(side) * 0.32, upper ? -kJawDepth : kJawDepth}); }
};

inline const cv::Mat& Portrait() {
    static const cv::Mat portrait = cv::imread(kPortrait);
    return portrait;
}

inline std::vector<Face> Faces() {
    std::vector<Face> faces;
    for (const double stretch : kStretches) {
        for (const double tilt : kTilts) {
            QTransform move;
            // The eyes' middle stays at the same height of the view whatever the stretch, as a child holds its head.
            move.translate(kWidth / 2.0, kHeight * 0.42).rotate(tilt).scale(1, stretch).translate(-264, -189);
            faces.push_back({stretch, tilt, move});
        }
    }
    return faces;
}

/// The twelve placements on that face, which must outlive them.
inline std::vector<Placement> PlacementsOn(const Face& face) {
    std::vector<Placement> placements;
    for (const bool upper : {true, false})
        for (const Side side : kSides)
            for (const Handle handle : {Handle::Outwards, Handle::Across})
                placements.push_back({&face, upper, side, handle});
    return placements;
}

inline cv::Mat Picture(const Face& face) {
    const QTransform& move = face.move;
    cv::Mat picture;
    cv::warpAffine(Portrait(), picture,
                   cv::Matx23d(move.m11(), move.m21(), move.dx(), move.m12(), move.m22(), move.dy()), {kWidth, kHeight},
                   cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return picture;
}

/// The face with the brush drawn in, as large as a child's near a phone: a white handle and a yellow head, held level
/// with the head's tilt.
inline cv::Mat Picture(const Placement& placement) {
    cv::Mat picture = Picture(*placement.face);
    const Face& face = *placement.face;
    const double unit = face.EyeDistance();
    const QPointF head = placement.Head();
    // Outwards, a molar's handle leaves the mouth on its own side and an incisor's comes out towards the camera,
    // slanting down; across, it lies over the mouth towards the other side.
    const double outward = placement.side == Side::Front ? 1 : int(placement.side);
    const QPointF direction = placement.handle == Handle::Outwards
                                  ? (placement.side == Side::Front ? QPointF(0.35, 1) : QPointF(outward, 0.15))
                                  : QPointF(placement.side == Side::Right ? -1 : 1, 0.05);
    const double length = placement.handle == Handle::Outwards && placement.side == Side::Front ? 0.9 : 1.8;
    const QPointF end =
        head + QTransform().rotate(face.tilt).map(direction / QLineF({}, direction).length()) * unit * length;
    const auto point = [](QPointF place) { return cv::Point(qRound(place.x()), qRound(place.y())); };
    cv::line(picture, point(head), point(end), {235, 235, 235}, std::max(2, qRound(unit * 0.24)), cv::LINE_AA);
    cv::ellipse(picture, point(head), cv::Size(qRound(unit * 0.25), qRound(unit * 0.12)), face.tilt, 0, 360,
                {51, 201, 255}, cv::FILLED, cv::LINE_AA);
    return picture;
}

/// Shows `search` the face without the brush for three frames of a webcam, as a child's is seen before brushing starts.
inline void ShowBare(FrameSearch& search, const Face& face, Request& request) {
    for (int frame = 0; frame < 3; ++frame, request.time += 1 / 30.0)
        search.Look(Picture(face), request);
}

/// Whether the search read the brush in the upper jaw.
inline bool IsUpper(DetectionMouthZone16 zone) {
    return zone != DetectionMouthZone16::None && zone <= DetectionMouthZone16::UpIncExt;
}

} // namespace Vantrel::Vision::Placements
