/*
 * Keeps the boxes in coordinates whose origin is the view's centre, so scrolling means shifting
 * every box. `Bounds` spans the box centres that may come to the origin, and `ScrollBy` limits a
 * shift by it.
 */
#include "ui/scrolling/ScrollViewController.h"

#include <QPolygonF>

namespace Zorbel {

QRectF ScrollViewController::Bounds() const {
    const int first = settings_.gapOnIndex;
    if (first >= Count())
        return {};
    QPolygonF reach{elements_[first].center()};
    for (int index = first; index < Count() - first; ++index)
        reach << elements_[index].center() + settings_.leeway << elements_[index].center() - settings_.leeway;
    return reach.boundingRect();
}

void ScrollViewController::AddElement(QRectF box, int index) {
    elements_.insert(elements_.begin() + index, box);
    if (Count() == 1)
        return;
    // The side is judged by the box that stood at `index` before. If its centre is above 0, it and
    // those after it move up; otherwise the ones before it move down. The loop starts with the new
    // box, as each box is placed against the one handled just before.
    const int direction = index == 0 ? -1 : index == Count() - 1 ? 1 : GetDirection(index + 1);
    for (; index >= 0 && index < Count(); index += direction)
        MoveElementToPosition(index, direction);
}

QPointF ScrollViewController::ScrollBy(QPointF distance) {
    // The orientation must come last: the limit can turn a 0 on the idle axis into a movement.
    distance = ApplyOrientation(ApplyBoundsLimit(distance));
    for (QRectF& box : elements_)
        box.translate(distance);
    return distance;
}

void ScrollViewController::ScrollTo(int elementIndex) {
    const int first = settings_.gapOnIndex;
    // The check also covers an empty list and keeps the bounds of `std::clamp` in order.
    if (const int last = Count() - first - 1; first <= last)
        ScrollBy(-elements_[std::clamp(elementIndex, first, last)].center());
}

int ScrollViewController::GetDirection(int index) const {
    const QPointF centre = elements_[index].center();
    return (IsRow() ? centre.x() : centre.y()) > 0 ? 1 : -1;
}

void ScrollViewController::MoveElementToPosition(int index, int direction) {
    QRectF& box = elements_[index];
    const QRectF& neighbour = elements_[index - direction];
    const qreal gap = settings_.gapBetweenElements;
    if (IsRow())
        direction > 0 ? box.moveLeft(neighbour.right() + gap) : box.moveRight(neighbour.left() - gap);
    else
        direction > 0 ? box.moveTop(neighbour.bottom() + gap) : box.moveBottom(neighbour.top() - gap);
}

QPointF ScrollViewController::ApplyBoundsLimit(QPointF distance) const {
    // Shifting the boxes one way moves the centre the other way among them, hence the swapped
    // signs: bounds from -0.5 to 4.5 allow shifts from -4.5 to 0.5. If 0 lies outside the bounds,
    // even a distance of 0 becomes a shift back into them.
    const QRectF bounds = Bounds();
    return {std::clamp(distance.x(), -bounds.right(), -bounds.left()),
            std::clamp(distance.y(), -bounds.bottom(), -bounds.top())};
}

QPointF ScrollViewController::ApplyOrientation(QPointF distance) const {
    return {IsRow() ? distance.x() : 0, settings_.scrollOrientation.testFlag(Qt::Vertical) ? distance.y() : 0};
}

} // namespace Zorbel
