#pragma once

#include "platform/engine/nodes/Node.h"

namespace Zorbel {

/// The part of a scrolling thing that can be tapped. It tells a tap from a drag by how the pointer moved.
class ClickableScrollElement : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(bool, isClickable, true)
    ZORBEL_PROPERTY(bool, pressed)

public:
    explicit ClickableScrollElement(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void clicked();
    /// A tap while it is not clickable.
    void clickFailed();

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

    void CountMovement();

    QPointF pointer_;
    QPointF counted_;
    qreal draggedDistance_ = 0;
    rx::Lifetime holding_;
};

} // namespace Zorbel
