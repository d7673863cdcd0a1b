#include "ui/scrolling/DragSurface.h"

namespace Zorbel {
namespace {

/// Design pixels that a tapping finger may slip.
constexpr qreal kSlack = 30;
/// Seconds over which the velocity is averaged: not every frame brings a pointer event.
constexpr float kVelocityWindow = 0.05f;

} // namespace

DragSurface::DragSurface(QQuickItem* parent) : Node(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
}

QPointF DragSurface::TakeMovement(float deltaTime) {
    if (!dragging_ || deltaTime <= 0)
        return {};
    const QPointF movement = pointer_ - std::exchange(taken_, pointer_);
    velocity_ += (movement / deltaTime - velocity_) * std::min(deltaTime / kVelocityWindow, 1.0f);
    return movement;
}

bool DragSurface::childMouseEventFilter(QQuickItem*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    // What Qt Quick makes of a finger comes as a pointer event of these types, but not always as a QMouseEvent.
    auto* pointer = dynamic_cast<QSinglePointEvent*>(event);
    if (!pointer)
        return false;
    Track(*pointer);
    if (dragging_)
        pointer->setExclusiveGrabber(pointer->point(0), this);
    return dragging_;
}

void DragSurface::Track(const QSinglePointEvent& event) {
    pointer_ = mapFromScene(event.scenePosition());
    if (event.type() == QEvent::MouseButtonPress) {
        pressedAt_ = taken_ = pointer_;
        dragging_ = false;
    } else if (event.type() == QEvent::MouseButtonRelease) {
        Release();
    } else if (pressedAt_ && !dragging_ && QLineF(*pressedAt_, pointer_).length() > kSlack) {
        dragging_ = true;
        velocity_ = {};
    }
}

void DragSurface::Release() {
    const auto pressedAt = std::exchange(pressedAt_, std::nullopt);
    if (std::exchange(dragging_, false))
        DragEnded(pointer_ - *pressedAt);
}

} // namespace Zorbel
