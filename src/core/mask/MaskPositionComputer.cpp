/*
 * Lays a mask item over a detected face, taking its position, rotation and scale from one detector
 * result.
 */
#include "core/mask/MaskPositionComputer.h"

#include "foundation/camera/DetectionResults.h"

#include <QQuickItem>
#include <QtMath>

namespace Zorbel {

void MaskPositionComputer::ComputeMaskPosition(const Vantrel::FaceDetectorResult& faceData, QQuickItem& mask) const {
    constexpr QPointF kOffset(22, -20);
    constexpr float kScalePerEyeDistance = 11;

    const QSizeF picture = mask.parentItem()->size();
    const QPointF eyes = (faceData.leftEye.Position() + faceData.rightEye.Position()) / 2;
    // Eye positions are fractions of the picture with y pointing up, hence the flip: (0.38, 0.67)
    // in a 1000 by 2000 picture becomes (380, 660).
    const QPointF anchor(eyes.x() * picture.width(), (1 - eyes.y()) * picture.height());
    mask.setPosition(anchor + kOffset - QPointF(mask.width(), mask.height()) / 2);
    mask.setRotation(qRadiansToDegrees(faceData.rotation.z));
    mask.setScale(faceData.interpupillaryDistance * kScalePerEyeDistance);
}

} // namespace Zorbel
