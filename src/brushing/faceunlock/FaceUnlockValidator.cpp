/*
 * Measures the target on the camera picture anew for each detected face and checks both eyes
 * against it, so the verdict follows a target that moves, from the next face on.
 */
#include "brushing/faceunlock/FaceUnlockValidator.h"

#include "platform/engine/stage/Stage.h"

namespace Zorbel::Brushing {
namespace {

bool Contains(const QRectF& bounds, QPointF eye) {
    return bounds.left() <= eye.x() && eye.x() < bounds.right() && bounds.top() <= eye.y() && eye.y() < bounds.bottom();
}

bool FacePositioningIsValid(const Vantrel::FaceDetectorResult& face, const QRectF& bounds) {
    return face.IsValid() && Contains(bounds, face.leftEye.Position()) && Contains(bounds, face.rightEye.Position());
}

} // namespace

// Fractions grow upwards while pixels grow downwards, so the lower left corner has the smallest
// values and becomes the rectangle's `topLeft`. In a picture of 800 by 1600, a circle spanning 200
// to 600 across and 400 to 800 down gives 0.25 to 0.75 and 0.5 to 0.75.
QRectF FaceUnlockBoundsComputer::GetCorrectFacePositioningBounds() const {
    const QRectF pixels = circle_.mapRectToItem(&cameraFeedback_, circle_.boundingRect());
    return {engine::Stage::ToFraction(cameraFeedback_, pixels.bottomLeft()),
            engine::Stage::ToFraction(cameraFeedback_, pixels.topRight())};
}

FaceUnlockValidator::FaceUnlockValidator(std::function<QRectF()> correctFacePositioningBounds,
                                         Vantrel::IFaceDetector& faceDetector)
    : facePositionIsValid_(faceDetector.DetectionResult().Select([bounds = std::move(correctFacePositioningBounds)](
                                                                     const Vantrel::FaceDetectorResult& face) {
          return FacePositioningIsValid(face, bounds());
      }),
                           false) {}

} // namespace Zorbel::Brushing
