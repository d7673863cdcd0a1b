#pragma once

class QQuickItem;

namespace Vantrel {
struct FaceDetectorResult;
}

namespace Zorbel {

/// Puts an item on the child's face.
class MaskPositionComputer {
public:
    /// Moves the centre of `mask` between the eyes, and turns and scales it with the head. Its parent must cover the
    /// camera picture.
    void ComputeMaskPosition(const Vantrel::FaceDetectorResult& faceData, QQuickItem& mask) const;
};

} // namespace Zorbel
