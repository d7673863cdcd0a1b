/*
 * Gives tooltips their turns and draws the veil around them. Each tooltip compares its index with
 * the current number, and while the two match and tooltips are on, `turn_` holds its
 * subscriptions: the veil, the delay and the following of the spot. A tap only raises the number;
 * that change then ends one turn and begins the next.
 */
#include "ui/tooltips/Tooltips.h"

#include "platform/engine/time/FrameLoop.h"

namespace Zorbel {

ZORBEL_QML_TYPE(TooltipOverlayPresenter);
ZORBEL_QML_TYPE(TooltipPresenter);

rx::Subscription TooltipOverlayPresenter::Hold() {
    ++holders_;
    setVisible(true);
    FadeIn(0);
    // A hold may outlive the overlay when the scene is torn down, hence the guarded pointer.
    return [overlay = QPointer(this)] {
        if (overlay)
            overlay->setVisible(--overlay->holders_ > 0);
    };
}

void TooltipOverlayPresenter::FadeIn(float seconds) {
    fade_ = engine::Run(Loop(), Fade(seconds));
}

engine::Routine TooltipOverlayPresenter::Fade(float seconds) {
    // With 0 seconds the body never runs, so nothing is divided by zero and dimming goes straight
    // to 1.
    for (float elapsed = 0; elapsed < seconds; elapsed += Loop().DeltaTime()) {
        dimming.Set(elapsed / seconds);
        co_await engine::NextFrame{};
    }
    dimming.Set(1);
}

void TooltipPresenter::Created() {
    On(&TooltipPresenter::tapped, [this] {
        if (!shown())
            return;
        controller_->NextTooltip();
    });
    if (initializeOnAwake())
        Initialize();
}

void TooltipPresenter::Initialize() {
    if (std::exchange(initialized_, true))
        return;
    controller_->ShowTooltips()
        .CombineLatest(controller_->CurrentTooltip(), [this](bool on, int current) { return on && current == index(); })
        .DistinctUntilChanged()
        .Subscribe(Life(), [this](bool itsTurn) { itsTurn ? BeginTurn() : turn_.Clear(); });
}

void TooltipPresenter::BeginTurn() {
    turn_.Add([this] { ToggleTooltip(false); });
    turn_.Add(overlay_->Hold());
    turn_.Add(Loop().After(rx::Seconds(delay()), [this] {
        ToggleTooltip(true);
        overlay_->FadeIn(overlayFadeInTime());
        // Added to the turn from inside the delay, so the following stops with it.
        turn_.Add(Loop().EachLateFrame([this] { FollowSpot(); }));
    }));
}

void TooltipPresenter::ToggleTooltip(bool active) {
    // A turn that ends during its delay has shown nothing, so there is nothing to put back.
    if (active == shown())
        return;
    active ? FollowSpot() : overlay_->spot.Set({});
    tooltipPopup()->setParentItem(active ? static_cast<QQuickItem*>(&*overlay_) : this);
    shown.Set(active);
}

void TooltipPresenter::FollowSpot() {
    spot.Set(mapRectToItem(&*overlay_, boundingRect()));
    overlay_->spot.Set(spot());
}

void TooltipInstaller(di::Container& container, engine::Node& scene) {
    auto* overlay = scene.Find<TooltipOverlayPresenter>();
    if (!overlay)
        throw std::logic_error("A scene with tooltips needs a TooltipOverlay");
    container.BindInstance(*overlay).WithId("CommonUI.TooltipOverlay");
    container.Bind<TooltipController>().As<ITooltipController>().Eager();
}

} // namespace Zorbel
