#pragma once

#include "ui/scrolling/DragSurface.h"

namespace Zorbel {

/// A row of panels, one of which snaps to the centre. Every child that has a width is a panel: write them inside it,
/// instantiate them under it, `Destroy` them to take them out. It sets their `x`, `y` and `scale`.
class CarouselPresenter : public DragSurface {
    Q_OBJECT
    /// From one panel's centre to the next; the carousel's own width if 0.
    ZORBEL_PROPERTY(qreal, pitch)
    /// Of the panels beside the centre.
    ZORBEL_PROPERTY(qreal, sideScale, 1.0)
    /// To read: the panel at the centre or on its way there, where the row is in panels, and how many there are.
    ZORBEL_PROPERTY(int, targetPanel)
    ZORBEL_PROPERTY(qreal, progress)
    ZORBEL_PROPERTY(int, count)

public:
    /// An index beyond either end means the panel at that end.
    Q_INVOKABLE void GoToPanel(int index);
    Q_INVOKABLE void GoToPreviousPanel() { GoToPanel(targetPanel() - 1); }
    Q_INVOKABLE void GoToNextPanel() { GoToPanel(targetPanel() + 1); }
    /// At once, and without `panelChanged`.
    Q_INVOKABLE void JumpToPanel(int index);

Q_SIGNALS:
    /// Another panel has become the target, by a swipe, the wheel or `GoToPanel`.
    void panelChanged(int index);

private:
    void Created() override;
    void DragEnded(QPointF distance) override;
    void wheelEvent(QWheelEvent* event) override;

    QList<QQuickItem*> Panels() const;
    int Nearest(int index) const;
    qreal Pitch() const { return std::max(pitch() > 0 ? pitch() : width(), 1.0); }
    void Advance(float deltaTime);
    void PlacePanels();

    int wheelTurn_ = 0;
};

} // namespace Zorbel
