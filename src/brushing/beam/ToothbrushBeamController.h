#pragma once

#include "foundation/camera/MouthZone.h"
#include "platform/rx/ReactiveProperty.h"

#include <QPointF>

namespace Zorbel::Brushing {

class IZoneMatchChecker;

/// Has the beam on while the brush is seen in the prescribed zone. Its two ends stay where they were while it is off.
class ToothbrushBeamController {
public:
    explicit ToothbrushBeamController(const IZoneMatchChecker& zoneChecker);

    const rx::ReadOnlyReactiveProperty<bool>& BeamToggled() const { return beamToggled_; }
    const rx::ReadOnlyReactiveProperty<Vantrel::MouthZone16>& CurrentZone() const { return currentZone_; }
    /// In fractions of the camera picture from its bottom left.
    QPointF BrushHeadPosition() const { return brushHeadPosition_; }

private:
    rx::ReactiveProperty<bool> beamToggled_;
    rx::ReactiveProperty<Vantrel::MouthZone16> currentZone_;
    QPointF brushHeadPosition_;
    rx::Lifetime life_;
};

} // namespace Zorbel::Brushing
