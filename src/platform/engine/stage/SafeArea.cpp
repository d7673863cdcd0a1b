/*
 * Keeps an item at the window's area less its insets, recomputed when either changes.
 */
#include "platform/engine/stage/SafeArea.h"

#include <QQuickWindow>

namespace engine {

SafeArea::SafeArea(QQuickWindow& window) : QQuickItem(window.contentItem()) {
    connect(&window, &QWindow::widthChanged, this, &SafeArea::Refresh);
    connect(&window, &QWindow::heightChanged, this, &SafeArea::Refresh);
    Refresh();
}

SafeArea& SafeArea::Of(QQuickWindow& window) {
    for (QQuickItem* item : window.contentItem()->childItems()) {
        if (auto* area = dynamic_cast<SafeArea*>(item))
            return *area;
    }
    throw std::logic_error("The window has no stage");
}

void SafeArea::SetInsets(QMargins insets) {
    insets_ = insets;
    Refresh();
}

void SafeArea::Refresh() {
    setPosition(QPoint(insets_.left(), insets_.top()));
    // Insets larger than the window still leave 1 by 1, so whoever fits content into this area can
    // divide by its width and height.
    setSize(window()->size().shrunkBy(insets_).expandedTo({1, 1}));
}

} // namespace engine
