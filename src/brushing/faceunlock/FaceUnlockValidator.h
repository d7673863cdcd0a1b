#pragma once

#include "foundation/camera/Detectors.h"
#include "platform/rx/ReactiveProperty.h"

#include <QRectF>

class QQuickItem;

namespace Zorbel::Brushing {

/// Where a target lies on the camera picture just now, in the detectors' fractions from its lower left corner.
class FaceUnlockBoundsComputer {
public:
    FaceUnlockBoundsComputer(const QQuickItem& circle, const QQuickItem& cameraFeedback)
        : circle_(circle), cameraFeedback_(cameraFeedback) {}

    QRectF GetCorrectFacePositioningBounds() const;
    QRectF operator()() const { return GetCorrectFacePositioningBounds(); }

private:
    const QQuickItem& circle_;
    const QQuickItem& cameraFeedback_;
};

/// Tells whether both eyes are inside the target. Its lower and left edges belong to it, the other two do not.
class FaceUnlockValidator {
public:
    FaceUnlockValidator(std::function<QRectF()> correctFacePositioningBounds, Vantrel::IFaceDetector& faceDetector);

    const rx::ReadOnlyReactiveProperty<bool>& FacePositionIsValid() const { return facePositionIsValid_; }

private:
    rx::DerivedProperty<bool> facePositionIsValid_;
};

} // namespace Zorbel::Brushing
