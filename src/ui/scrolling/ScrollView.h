#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "ui/scrolling/DragSurface.h"
#include "ui/scrolling/ScrollViewController.h"

namespace Zorbel {

/// A line of things in the game's world that is dragged past the view's centre and glides on; `WorldScrollView` in
/// blueprints. It places its elements along the axes that scroll and leaves the other coordinate to their owner.
class ScrollView : public DragSurface {
    Q_OBJECT
    ZORBEL_PROPERTY(Qt::Orientations, scrollOrientation, Qt::Vertical)
    /// Whether a column grows upwards, as a path that is climbed, or downwards.
    ZORBEL_PROPERTY(bool, upwards, true)
    /// These three are those of `ScrollViewController::Settings`.
    ZORBEL_PROPERTY(int, gapOnIndex)
    ZORBEL_PROPERTY(qreal, gapBetweenElements)
    ZORBEL_PROPERTY(QPointF, leeway)
    /// What is left of a glide's speed after a step of 20 ms.
    ZORBEL_PROPERTY(qreal, decelerationRate, 0.95)
    /// Design pixels in such a step.
    ZORBEL_PROPERTY(qreal, maxScrollVelocity, 160.0)
    /// How far the elements have moved on the screen in all, for backdrops that move along.
    ZORBEL_PROPERTY(QPointF, scrolled)

public:
    /// Makes `element` a child and lines it up by its size and scale, at `index` or else at the end.
    Q_INVOKABLE void AddElement(QQuickItem* element, int index = -1);
    /// These bring an element, a point of the window or any item inside an element to the centre, at once and as far as
    /// the bounds allow.
    Q_INVOKABLE void ScrollTo(int elementIndex);
    Q_INVOKABLE void ScrollToPosition(QPointF position);
    Q_INVOKABLE void ScrollToItem(QQuickItem* item);

    const rx::ReadOnlyReactiveProperty<int>& Count() const { return count_; }

private:
    void Created() override;
    void DragEnded(QPointF) override { velocity_ = DragVelocity(); }
    void wheelEvent(QWheelEvent* event) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    void Advance(float deltaTime);
    /// Between the screen's directions and the controller's, either way.
    QPointF Flip(QPointF vector) const { return {vector.x(), upwards() ? -vector.y() : vector.y()}; }
    ScrollViewController& Controller();
    void Scroll(const std::function<void(ScrollViewController&)>& move);
    void PlaceElements();

    ScrollViewController controller_;
    std::vector<QPointer<QQuickItem>> elements_;
    rx::ReactiveProperty<int> count_{0};
    /// Design pixels a second, on the screen.
    QPointF velocity_;
};

} // namespace Zorbel
