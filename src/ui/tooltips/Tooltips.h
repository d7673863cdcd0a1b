#pragma once

#include "platform/engine/nodes/Node.h"
#include "ui/tooltips/TooltipController.h"

namespace Zorbel {

/// The veil behind a scene's tooltips. It is there only while a tooltip has its turn, so it never locks the scene.
class TooltipOverlayPresenter : public engine::Node {
    Q_OBJECT
    /// From 0, clear, to 1.
    ZORBEL_PROPERTY(qreal, dimming)
    /// The part left clear; empty while the tooltip waits for its delay.
    ZORBEL_PROPERTY(QRectF, spot)

public:
    /// Shows the veil, at its full colour, for as long as the subscription lives.
    rx::Subscription Hold();
    void FadeIn(float seconds);

private:
    void Created() override { setVisible(holders_ > 0); }
    engine::Routine Fade(float seconds);

    int holders_ = 0;
    rx::Subscription fade_;
};

/// Points at the area that it covers itself. When its turn comes it lifts `tooltipPopup` above the veil.
class TooltipPresenter : public engine::Node {
    Q_OBJECT
    /// Its place in the sequence.
    ZORBEL_PROPERTY(int, index)
    /// Seconds, both.
    ZORBEL_PROPERTY(float, delay)
    ZORBEL_PROPERTY(float, overlayFadeInTime, 1.0f)
    /// If not, it takes no part until `Initialize`.
    ZORBEL_PROPERTY(bool, initializeOnAwake, true)
    ZORBEL_PROPERTY(QQuickItem*, tooltipPopup)
    /// To read: whether it shows, and its area on the veil.
    ZORBEL_PROPERTY(bool, shown)
    ZORBEL_PROPERTY(QRectF, spot)

public:
    Q_INVOKABLE void Initialize();

Q_SIGNALS:
    /// From the blueprint. A tap only hides the tooltip and hands on to the next: what lies beneath is not pressed.
    void tapped();

private:
    void Created() override;
    void OnDestroy() override { turn_.Clear(); }

    void BeginTurn();
    void ToggleTooltip(bool active);
    void FollowSpot();

    engine::Injected<ITooltipController> controller_{this};
    engine::Injected<TooltipOverlayPresenter> overlay_{this, "CommonUI.TooltipOverlay"};
    bool initialized_ = false;
    rx::Lifetime turn_;
};

/// For a scene whose blueprint ends with a `TooltipOverlay`. The scene binds `kShowTooltips` itself.
void TooltipInstaller(di::Container& container, engine::Node& scene);

} // namespace Zorbel
