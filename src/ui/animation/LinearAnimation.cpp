/*
 * Flies an item between two points by posing it anew each frame from the time elapsed. `Play`
 * fixes both ends and starts the routine. The routine's own end, a new `Play` and hiding all go
 * through `Finish`, where `underWay_` lets each flight land once.
 */
#include "ui/animation/LinearAnimation.h"

#include "platform/engine/time/FrameLoop.h"

#include <QVector2D>

namespace Zorbel {
namespace {

// Needs at least one key. With keys 1, 2, 1 and progress 0.25 the place is 0.5, which gives 1.5.
qreal Sample(const QList<qreal>& keys, qreal progress) {
    const qreal place = progress * (keys.size() - 1);
    const auto key = static_cast<qsizetype>(place);
    return key + 1 < keys.size() ? std::lerp(keys[key], keys[key + 1], place - key) : keys.last();
}

} // namespace

ZORBEL_QML_TYPE(LinearAnimation);

void LinearAnimation::Play(QQuickItem* startPosition, QQuickItem* endPosition, float delay) {
    if (!startPosition || !endPosition || IsDestroyed())
        return;
    // Lands the old flight before measuring, since `PlayTo` starts from wherever this item is.
    Finish();
    origin_ = PositionOver(*startPosition) + startPositionOffset();
    target_ = PositionOver(*endPosition) + endPositionOffset();
    underWay_ = true;
    flight_ = engine::Run(Loop(), Fly(delay));
}

void LinearAnimation::itemChange(ItemChange change, const ItemChangeData& data) {
    Node::itemChange(change, data);
    if (change == ItemVisibleHasChanged && !data.boolValue)
        Finish();
}

void LinearAnimation::OnDestroy() {
    // Cleared so that a later `Finish` reports no arrival for a destroyed item.
    underWay_ = false;
    flight_.Dispose();
}

engine::Routine LinearAnimation::Fly(float delay) {
    if (delay > 0)
        co_await engine::Wait{delay};
    moving.Set(true);
    float elapsed = 0;
    do {
        // The test for 0 also keeps a zero duration from dividing by zero.
        Pose(elapsed > 0 ? elapsed / duration() : 0);
        co_await engine::NextFrame{};
        elapsed += Loop().DeltaTime();
    } while (elapsed < duration());
    Finish();
}

QPointF LinearAnimation::PositionOver(const QQuickItem& item) const {
    return item.mapToItem(parentItem(), item.boundingRect().center()) - boundingRect().center();
}

void LinearAnimation::Pose(qreal progress) {
    const QPointF way = target_ - origin_;
    const qreal along = movementCurve().valueForProgress(progress);
    const QPointF sideways = QVector2D(QPointF(-way.y(), way.x())).normalized().toPointF();
    // The bend is 0 at both ends and full halfway: an `arc` of 50 gives 37.5 at progress 0.25.
    setPosition(origin_ + way * along + sideways * arc() * 4 * progress * (1 - progress));
    if (!scaleCurve().isEmpty())
        setScale(Sample(scaleCurve(), progress));
}

void LinearAnimation::Finish() {
    if (!std::exchange(underWay_, false))
        return;
    flight_.Dispose();
    Pose(1);
    moving.Set(false);
    ended_.OnNext(mapToScene(boundingRect().center()));
    Q_EMIT arrived();
}

} // namespace Zorbel
