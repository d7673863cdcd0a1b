#include "ui/scrolling/ClickableScrollElement.h"

#include "platform/engine/stage/Stage.h"
#include "platform/engine/time/FrameLoop.h"

namespace Zorbel {
namespace {

/// Of the sum of each frame's squared movement, in design pixels: a trembling finger still taps.
constexpr qreal kDragThreshold = 400;

QPointF OnStage(const QQuickItem& item, const QMouseEvent& event) {
    return engine::Stage::Of(item).SceneLayer().mapFromScene(event.scenePosition());
}

} // namespace

ZORBEL_QML_TYPE(ClickableScrollElement);

ClickableScrollElement::ClickableScrollElement(QQuickItem* parent) : Node(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ClickableScrollElement::mousePressEvent(QMouseEvent* event) {
    pointer_ = counted_ = OnStage(*this, *event);
    draggedDistance_ = 0;
    pressed.Set(true);
    // By the frame: a mouse reports a movement in many tiny steps, whose squares add up to nothing.
    holding_.Add(Loop().EachFrame([this] { CountMovement(); }));
}

void ClickableScrollElement::mouseMoveEvent(QMouseEvent* event) {
    pointer_ = OnStage(*this, *event);
}

void ClickableScrollElement::mouseReleaseEvent(QMouseEvent* event) {
    CountMovement();
    const bool tapped = pressed() && draggedDistance_ < kDragThreshold && contains(event->position());
    mouseUngrabEvent();
    if (tapped)
        Q_EMIT isClickable() ? clicked() : clickFailed();
}

void ClickableScrollElement::mouseUngrabEvent() {
    holding_.Clear();
    pressed.Set(false);
}

void ClickableScrollElement::CountMovement() {
    const QPointF movement = pointer_ - std::exchange(counted_, pointer_);
    draggedDistance_ += QPointF::dotProduct(movement, movement);
}

} // namespace Zorbel
