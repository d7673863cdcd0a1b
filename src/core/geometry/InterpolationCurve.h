#pragma once

#include <QEasingCurve>
#include <algorithm>

namespace Zorbel {

/// Goes from one value to another along a curve, straight by default, and never beyond either.
struct InterpolationCurve {
    QEasingCurve animationCurve;

    float Interpolate(float from, float to, float rate) const {
        const auto progress = static_cast<float>(animationCurve.valueForProgress(rate));
        return from + (to - from) * std::clamp(progress, 0.0f, 1.0f);
    }
};

} // namespace Zorbel
