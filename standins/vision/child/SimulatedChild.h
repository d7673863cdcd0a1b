#pragma once

#include "vision/Source.h"
#include "vision/child/ChildPainter.h"
#include "vision/child/Steering.h"

namespace Vantrel::Vision {

/// A cartoon child at the basin. One pose gives both the picture and the results, so the two cannot disagree.
class SimulatedChild final : public Source {
public:
    /// The view's aspect and the picture's size, if known, let it render its art before the first picture.
    SimulatedChild(const Steering& steering, ChildPainter::ArtToCome art, double aspect, QSize picture);

    Sighting Look(const Request& request) override;
    void Draw(QImage& picture) override;
    void Expect(double aspect) override;

private:
    void PoseHead(const Request& request);
    BrushDetectionResult PoseBrush(const Request& request, double elapsed);
    DetectionMouthZone16 ChooseZone(DetectionMouthZone16 hint) const;

    const Steering& steering_;
    Pose pose_;
    double brushingTime_ = 0;
    double stroke_ = 0;
    QPointF reach_; ///< The middle of the brush's strokes, from the mouth; it glides from zone to zone.
    QSize picture_; ///< The size of picture expected.
    ChildPainter painter_;
};

} // namespace Vantrel::Vision
