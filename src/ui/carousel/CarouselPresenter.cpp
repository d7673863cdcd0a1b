#include "ui/carousel/CarouselPresenter.h"

namespace Zorbel {
namespace {

/// The share of the way left that is closed in a second, as an exponent.
constexpr qreal kSnapRate = 12;
/// In panels: closer than this is there, and so far can the row be pulled past its ends.
constexpr qreal kArrived = 0.0005;
constexpr qreal kOverpull = 0.3;
/// Design pixels: a swipe this long turns the page, however wide that is.
constexpr qreal kSwipe = 120;
/// A flick lands where it would be after so many seconds.
constexpr qreal kFlickSeconds = 0.1;

} // namespace

ZORBEL_QML_TYPE(CarouselPresenter);

void CarouselPresenter::Created() {
    PlacePanels();
    EachLateFrame([this](float deltaTime) { Advance(deltaTime); });
}

void CarouselPresenter::GoToPanel(int index) {
    index = Nearest(index);
    if (index == targetPanel())
        return;
    targetPanel.Set(index);
    Q_EMIT panelChanged(index);
}

void CarouselPresenter::JumpToPanel(int index) {
    targetPanel.Set(Nearest(index));
    progress.Set(targetPanel());
    PlacePanels();
}

void CarouselPresenter::DragEnded(QPointF distance) {
    const bool wholePages = Pitch() >= width();
    const int landing = qRound(progress() - (wholePages ? 0 : DragVelocity().x() * kFlickSeconds / Pitch()));
    if (landing == targetPanel() && std::abs(distance.x()) >= kSwipe)
        GoToPanel(landing + (distance.x() < 0 ? 1 : -1));
    else
        GoToPanel(landing);
}

void CarouselPresenter::wheelEvent(QWheelEvent* event) {
    wheelTurn_ += event->angleDelta().x() + event->angleDelta().y();
    GoToPanel(targetPanel() - wheelTurn_ / QWheelEvent::DefaultDeltasPerStep);
    wheelTurn_ %= QWheelEvent::DefaultDeltasPerStep;
}

QList<QQuickItem*> CarouselPresenter::Panels() const {
    QList<QQuickItem*> panels = childItems();
    panels.removeIf([](const QQuickItem* child) {
        const auto* node = qobject_cast<const Node*>(child);
        return child->width() <= 0 || (node && node->IsDestroyed());
    });
    return panels;
}

int CarouselPresenter::Nearest(int index) const {
    return std::max(0, std::min<int>(index, Panels().size() - 1));
}

void CarouselPresenter::Advance(float deltaTime) {
    if (count() > 0)
        GoToPanel(targetPanel()); // Its panel may have been taken out.
    if (IsDragging()) {
        const qreal pulled = progress() - TakeMovement(deltaTime).x() / Pitch();
        progress.Set(std::clamp(pulled, -kOverpull, Nearest(count()) + kOverpull));
    } else {
        const qreal left = (targetPanel() - progress()) * std::exp(-kSnapRate * deltaTime);
        progress.Set(targetPanel() - (std::abs(left) < kArrived ? 0 : left));
    }
    PlacePanels();
}

void CarouselPresenter::PlacePanels() {
    const QList<QQuickItem*> panels = Panels();
    for (int index = 0; QQuickItem * panel : panels) {
        const qreal away = index++ - progress();
        panel->setPosition(boundingRect().center() - panel->boundingRect().center() + QPointF(away * Pitch(), 0));
        if (sideScale() != 1)
            panel->setScale(std::lerp(1.0, sideScale(), std::min(std::abs(away), 1.0)));
    }
    count.Set(static_cast<int>(panels.size()));
}

} // namespace Zorbel
