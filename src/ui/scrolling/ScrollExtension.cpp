/*
 * Animates a `Flickable` by writing its content position once a frame. `ScrollTo` packs its
 * arguments into a `Scroll` and returns an observable whose creator starts the `Animate` routine.
 * On each frame that routine asks the `Scroll` for its target and blends from the start towards
 * it. The end, the view's or item's destruction and a user's drag all lead to the same `Finish`.
 */
#include "ui/scrolling/ScrollExtension.h"

#include "core/geometry/InterpolationCurve.h"
#include "platform/engine/nodes/Routine.h"
#include "platform/engine/time/FrameLoop.h"

#include <QPointer>
#include <QQuickItem>

namespace Zorbel::ScrollExtension {
namespace {

/// One animated scroll. The view or the item may go while it runs.
struct Scroll {
    QPointer<QQuickItem> view;
    QPointer<QQuickItem> item;
    bool vertical;
    float duration;
    InterpolationCurve curve;

    const char* Position() const { return vertical ? "contentY" : "contentX"; }
    float Read(const char* property) const { return view->property(property).toFloat(); }

    // The target does not depend on how far the scroll has got: what the position gains,
    // `offCentre` loses. It is worked out anew each frame, so a layout that changes midway moves
    // the end too.
    float GetScrollValue() const {
        const QPointF offCentre = item->mapToItem(view, item->boundingRect().center()) - view->boundingRect().center();
        const float centred = Read(Position()) + (vertical ? offCentre.y() : offCentre.x());
        const float first = vertical ? Read("originY") - Read("topMargin") : Read("originX") - Read("leftMargin");
        const float last = vertical ? Read("originY") + Read("contentHeight") + Read("bottomMargin") - Read("height")
                                    : Read("originX") + Read("contentWidth") + Read("rightMargin") - Read("width");
        // A range without length leaves the position alone. It also keeps `std::clamp` from
        // getting bounds in the wrong order.
        return first < last ? std::clamp(centred, first, last) : Read(Position());
    }
};

engine::Routine Animate(engine::FrameLoop& loop, Scroll scroll, rx::Observer<rx::Unit> observer) {
    // Two frames, because positioners place new children only as a frame is drawn.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    const float start = scroll.view ? scroll.Read(scroll.Position()) : 0;
    // A finger on the view has the last word.
    for (float elapsed = 0; scroll.view && scroll.item && !scroll.view->property("dragging").toBool();) {
        elapsed += loop.DeltaTime();
        // A duration of 0 gives 1 at once and is never divided by.
        const float rate = elapsed < scroll.duration ? elapsed / scroll.duration : 1;
        scroll.view->setProperty(scroll.Position(), scroll.curve.Interpolate(start, scroll.GetScrollValue(), rate));
        if (rate == 1)
            break;
        co_await engine::NextFrame{};
    }
    observer.Finish({});
}

} // namespace

rx::Observable<> ScrollTo(engine::FrameLoop& loop, QQuickItem& flickable, QQuickItem& item, Qt::Orientation axis,
                          float animationDuration, const QEasingCurve& movementCurve) {
    const Scroll scroll{&flickable, &item, axis == Qt::Vertical, animationDuration, {movementCurve}};
    // The routine keeps a reference to `loop`, which must outlive it.
    return rx::Create<rx::Unit>([&loop, scroll](rx::Observer<rx::Unit> observer) {
        return engine::Run(loop, Animate(loop, scroll, observer));
    });
}

} // namespace Zorbel::ScrollExtension
