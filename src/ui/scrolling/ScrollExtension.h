#pragma once

#include "platform/rx/Observable.h"

#include <QEasingCurve>

class QQuickItem;

namespace engine {
class FrameLoop;
}

namespace Zorbel::ScrollExtension {

/// From the next frame, scrolls a `Flickable` until `item` is at its centre or as near as the content allows. Emits
/// once at the end, also if there was nothing to scroll.
rx::Observable<> ScrollTo(engine::FrameLoop& loop, QQuickItem& flickable, QQuickItem& item, Qt::Orientation axis,
                          float animationDuration, const QEasingCurve& movementCurve = QEasingCurve::InOutQuad);

} // namespace Zorbel::ScrollExtension
