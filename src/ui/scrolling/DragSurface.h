#pragma once

#include "platform/engine/nodes/Node.h"

#include <optional>

namespace Zorbel {

/// An item that follows drags anywhere on it, by mouse or finger. The controls inside it keep their taps: it takes the
/// pointer from them only once that has clearly moved.
class DragSurface : public engine::Node {
    Q_OBJECT

public:
    explicit DragSurface(QQuickItem* parent = nullptr);

protected:
    bool IsDragging() const { return dragging_; }
    /// Design pixels a second over the last few frames of the drag.
    QPointF DragVelocity() const { return velocity_; }
    /// How far the drag has gone since the last call. Call it once a frame.
    QPointF TakeMovement(float deltaTime);
    virtual void DragEnded(QPointF distance) = 0;

    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { Track(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { Track(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Track(*event); }
    void mouseUngrabEvent() override { Release(); }

private:
    void Track(const QSinglePointEvent& event);
    void Release();

    std::optional<QPointF> pressedAt_;
    QPointF pointer_;
    QPointF taken_;
    QPointF velocity_;
    bool dragging_ = false;
};

} // namespace Zorbel
