#pragma once

#include "foundation/camera/DetectionResults.h"

namespace Vantrel::Vision {

/// What the simulated child has been told to do. Left alone, it brushes well wherever the game hints.
struct Steering {
    bool showsFace = true;
    bool showsBrush = true;
    bool missesZone = false;
    std::optional<DetectionMouthZone16> zone;
    BrushingSpeed speed = BrushingSpeed::Good;
    BrushBorderState border = BrushBorderState::InImage;
    std::optional<QPointF> pointer; ///< Where the brush head is held, in y-up fractions of the view.

    /// An unknown key or value changes nothing and gives false.
    bool Set(const QString& key, const QString& value);
};

} // namespace Vantrel::Vision
