#pragma once

#include "platform/rx/ReactiveProperty.h"

#include <QPointF>

namespace Vantrel {
class IBrushDetector;
}

namespace Zorbel::Brushing {

/// Tells whether the camera sees the brush head, and where it last did. Neither has a value before the first result.
class ToothbrushHeadController {
public:
    explicit ToothbrushHeadController(Vantrel::IBrushDetector& brushDetector);

    const rx::ReadOnlyReactiveProperty<bool>& ToothbrushHeadVisibility() const { return visibility_; }
    /// In fractions of the camera picture from its bottom left.
    const rx::ReadOnlyReactiveProperty<QPointF>& ToothbrushHeadPosition() const { return position_; }

private:
    rx::DerivedProperty<bool> visibility_;
    rx::DerivedProperty<QPointF> position_;
};

} // namespace Zorbel::Brushing
