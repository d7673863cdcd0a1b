#pragma once

#include <QRectF>
#include <QVector3D>

namespace Vantrel {

/// A landmark's rectangle and its centre, which setting the rectangle puts in its middle.
class DetectedRegion {
public:
    QRectF Roi() const { return roi_; }
    QPointF Center() const { return center_; }

    void SetRoi(const QRectF& roi) {
        roi_ = roi;
        center_ = roi.center();
    }
    void SetCenter(QPointF center) { center_ = center; }

private:
    QRectF roi_;
    QPointF center_;
};

/// The landmarks of a face, for a detector that finds more than the eyes.
struct FaceData {
    DetectedRegion chin, nose, mouth, forehead, leftEye, rightEye, leftSide, rightSide, leftEyebrow, rightEyebrow, head;
    QVector3D translation;
    QVector3D rotation;
};

} // namespace Vantrel
