/*
 * Turns drags, wheel notches and calls into one movement along the line of elements. `Advance`
 * runs each frame and takes its movement from the drag or, without one, from `velocity_`; the
 * public scrolls skip it and act at once. All of them end in `Scroll`, which lets the controller
 * move its boxes, copies these to the items and adds the real movement to `scrolled`. `elements_`
 * and the controller's boxes share their indices, so both must grow together.
 */
#include "ui/scrolling/ScrollView.h"

namespace Zorbel {
namespace {

constexpr float kStepSeconds = 0.02f;
/// Design pixels a second: below this a glide is over, and this much is added by a notch of the wheel.
constexpr qreal kRestingSpeed = 5;
constexpr qreal kSpeedPerNotch = 800;

// Limits each axis by itself, so a diagonal movement may be longer than `limit`.
QPointF ApplyVelocityLimit(QPointF movement, qreal limit) {
    return {std::clamp(movement.x(), -limit, limit), std::clamp(movement.y(), -limit, limit)};
}

} // namespace

ZORBEL_QML_TYPE_AS(ScrollView, "WorldScrollView");

void ScrollView::Created() {
    EachFrame([this](float deltaTime) { Advance(deltaTime); });
}

void ScrollView::AddElement(QQuickItem* element, int index) {
    if (index < 0 || index > count_.Value())
        index = count_.Value();
    element->setParentItem(this);
    // Scaling about its middle, which is Qt's default, leaves an item's centre in place, so only
    // the size needs the scale. Along the line, the centre counts only for the first element, as
    // the controller moves later ones next to a neighbour.
    QRectF box({}, element->size() * element->scale());
    box.moveCenter(Flip(element->position() + element->boundingRect().center() - boundingRect().center()));
    elements_.emplace(elements_.begin() + index, element);
    Controller().AddElement(box, index);
    PlaceElements();
    // Set last, so that whoever observes the count finds the new element already placed.
    count_.Set(static_cast<int>(elements_.size()));
}

void ScrollView::ScrollTo(int elementIndex) {
    Scroll([&](ScrollViewController& controller) { controller.ScrollTo(elementIndex); });
}

void ScrollView::ScrollToPosition(QPointF position) {
    // The elements must move by the way from the point to the centre, not the reverse.
    const QPointF way = boundingRect().center() - mapFromScene(position);
    Scroll([&](ScrollViewController& controller) { controller.ScrollBy(Flip(way)); });
}

void ScrollView::ScrollToItem(QQuickItem* item) {
    if (item)
        ScrollToPosition(item->mapToScene(item->boundingRect().center()));
}

void ScrollView::wheelEvent(QWheelEvent* event) {
    // Both wheel directions count, so an ordinary wheel also moves a row.
    const qreal notches =
        (event->angleDelta().x() + event->angleDelta().y()) / qreal(QWheelEvent::DefaultDeltasPerStep);
    velocity_ +=
        (scrollOrientation().testFlag(Qt::Horizontal) ? QPointF(1, 0) : QPointF(0, 1)) * notches * kSpeedPerNotch;
}

void ScrollView::geometryChange(const QRectF& now, const QRectF& before) {
    DragSurface::geometryChange(now, before);
    PlaceElements();
}

void ScrollView::Advance(float deltaTime) {
    const QPointF wanted = IsDragging() ? TakeMovement(deltaTime) : velocity_ * deltaTime;
    if (wanted.isNull())
        return;
    // Makes limit and slowing independent of the frame rate: a frame of 0.04 s is 2 steps, so by
    // default it may move 320 pixels and keeps 0.95² = 0.9025 of the speed.
    const qreal steps = deltaTime / kStepSeconds;
    const QPointF before = scrolled();
    Scroll([&](ScrollViewController& controller) {
        controller.ScrollBy(Flip(ApplyVelocityLimit(wanted, maxScrollVelocity() * steps)));
    });
    // Taken from the real movement, so that a glide ends at the bounds.
    velocity_ = (scrolled() - before) / deltaTime * std::pow(decelerationRate(), steps);
    if (velocity_.manhattanLength() < kRestingSpeed)
        velocity_ = {};
}

ScrollViewController& ScrollView::Controller() {
    // The properties may have changed since the last call, so the settings are handed over before
    // each use.
    controller_.Configure({gapOnIndex(), gapBetweenElements(), leeway(), scrollOrientation()});
    return controller_;
}

void ScrollView::Scroll(const std::function<void(ScrollViewController&)>& move) {
    if (elements_.empty())
        return;
    // All boxes move by the same distance, so the first one tells how far the bounds really let
    // them go.
    const QPointF before = controller_.Elements().front().center();
    move(Controller());
    PlaceElements();
    scrolled.Set(scrolled() + Flip(controller_.Elements().front().center() - before));
}

void ScrollView::PlaceElements() {
    for (std::size_t index = 0; index < elements_.size(); ++index) {
        QQuickItem* element = elements_[index];
        // A destroyed element keeps its slot and its box, so the indices after it still match.
        if (!element)
            continue;
        const QPointF centre = boundingRect().center() + Flip(controller_.Elements()[index].center());
        if (scrollOrientation().testFlag(Qt::Horizontal))
            element->setX(centre.x() - element->width() / 2);
        if (scrollOrientation().testFlag(Qt::Vertical))
            element->setY(centre.y() - element->height() / 2);
    }
}

} // namespace Zorbel
