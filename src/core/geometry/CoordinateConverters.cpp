/*
 * Converts points between an item, the viewport and an overlay by way of the topmost parent's
 * pixels, letting Qt apply the positions and scales in between. Fractions count upwards and pixels
 * downwards, so y is flipped at each change of unit.
 */
#include "core/geometry/CoordinateConverters.h"

#include <QQuickItem>
#include <algorithm>

namespace Zorbel {
namespace {

const QQuickItem& ViewportOf(const QQuickItem& item) {
    return item.parentItem() ? ViewportOf(*item.parentItem()) : item;
}

QPointF ToPixels(const QQuickItem& item, QPointF fractions) {
    return {fractions.x() * item.width(), (1 - fractions.y()) * item.height()};
}

} // namespace

QPointF NormalizedRectToViewportConverter::Convert(QPointF normalized) const {
    const QQuickItem& viewport = ViewportOf(target_);
    // An item tree without a size would otherwise divide by zero.
    if (viewport.size().isEmpty())
        return {};
    const QPointF inside(std::clamp(normalized.x(), 0.0, 1.0), std::clamp(normalized.y(), 0.0, 1.0));
    const QPointF pixels = target_.mapToItem(&viewport, ToPixels(target_, inside));
    return {pixels.x() / viewport.width(), 1 - pixels.y() / viewport.height()};
}

QPointF ViewportToWorldSpaceConverter::Convert(QPointF viewport) const {
    // Nothing is clamped here, so a point outside the viewport stays outside.
    const QQuickItem& root = ViewportOf(world_);
    return world_.mapFromItem(&root, ToPixels(root, viewport));
}

} // namespace Zorbel
