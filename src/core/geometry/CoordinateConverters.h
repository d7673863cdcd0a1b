#pragma once

#include <QPointF>

class QQuickItem;

// The viewport is the whole window, in fractions from its bottom left. The "world" of an overlay, such as the beam or
// the brush's glow, is the item it is drawn in: pixels from that item's top left, ready for `x` and `y`.

namespace Zorbel {

/// From fractions of an item, measured from its bottom left and held inside it, to the viewport.
class NormalizedRectToViewportConverter {
public:
    explicit NormalizedRectToViewportConverter(const QQuickItem* target) : target_(*target) {}
    QPointF Convert(QPointF normalized) const;

private:
    const QQuickItem& target_;
};

/// From the viewport to a world.
class ViewportToWorldSpaceConverter {
public:
    explicit ViewportToWorldSpaceConverter(const QQuickItem* world) : world_(*world) {}
    QPointF Convert(QPointF viewport) const;

private:
    const QQuickItem& world_;
};

} // namespace Zorbel
