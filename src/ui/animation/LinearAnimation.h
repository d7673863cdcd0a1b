#pragma once

#include "platform/engine/nodes/Node.h"
#include "platform/rx/Subject.h"

#include <QEasingCurve>

namespace Zorbel {

/// An item that flies from the centre of one item to the centre of another. It sets its own `x`, `y` and `scale`, so it
/// takes no anchors. Playing again, or hiding it, puts a running flight at its end.
class LinearAnimation : public engine::Node {
    Q_OBJECT
    /// Seconds.
    ZORBEL_PROPERTY(float, duration, 1.0f)
    /// May overshoot.
    ZORBEL_PROPERTY(QEasingCurve, movementCurve)
    /// Scales, spread evenly over the flight.
    ZORBEL_PROPERTY(QList<qreal>, scaleCurve)
    /// How far the middle of the flight bends to one side of the straight line.
    ZORBEL_PROPERTY(qreal, arc)
    ZORBEL_PROPERTY(QPointF, startPositionOffset)
    ZORBEL_PROPERTY(QPointF, endPositionOffset)
    /// From the end of the delay to the arrival.
    ZORBEL_PROPERTY(bool, moving)

public:
    Q_INVOKABLE void Play(QQuickItem* startPosition, QQuickItem* endPosition, float delay = 0);
    Q_INVOKABLE void PlayTo(QQuickItem* endPosition, float delay = 0) { Play(this, endPosition, delay); }

    /// Once for each flight: where in the window it ended.
    rx::Observable<QPointF> OnAnimationEnded() const { return ended_; }

Q_SIGNALS:
    void arrived();

private:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void OnDestroy() override;

    engine::Routine Fly(float delay);
    QPointF PositionOver(const QQuickItem& item) const;
    void Pose(qreal progress);
    void Finish();

    QPointF origin_;
    QPointF target_;
    bool underWay_ = false;
    rx::Subject<QPointF> ended_;
    rx::Subscription flight_;
};

} // namespace Zorbel
