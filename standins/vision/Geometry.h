#pragma once

#include "foundation/camera/DetectionResults.h"

#include <QSizeF>
#include <QTransform>
#include <optional>

// Places are y-down and in square units, such as pixels; only results are in y-up fractions of the view.

namespace Vantrel::Vision {

/// The two pupils as they stand in the mirrored view, and the middle of the mouth if it was seen, from which the rest
/// of a face is reckoned. Without a mouth, it is taken to lie one eye distance below the eyes.
struct Eyes {
    QPointF left;
    QPointF right;
    std::optional<QPointF> mouth;

    FaceDetectorResult ToResult(QSizeF view) const;
    /// A place seen from the mouth, along the head's own axes, in eye distances.
    QPointF FromMouth(QPointF place) const;
    /// The reverse of `FromMouth`.
    QPointF BesideMouth(QPointF offset) const;
};

/// The picture lies on its side: the view's rows are its columns.
QTransform ViewToPicture(QSizeF view, QSize picture);
ROI ToRegion(QPointF centre, double width, QSizeF view);
BrushBorderState BorderStateOf(const ROI& brushHead);

/// Where a brush head works on `zone`, from the mouth and in eye distances.
QPointF PlaceOf(DetectionMouthZone16 zone);
/// The zone brushed at that offset, or `None` away from the mouth. One camera cannot see which face of the teeth it
/// is: that is the hint's, and the exterior without one.
DetectionMouthZone16 ZoneAt(QPointF offset, DetectionMouthZone16 hint);

} // namespace Vantrel::Vision
