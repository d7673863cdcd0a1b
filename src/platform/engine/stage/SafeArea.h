#pragma once

#include <QMargins>
#include <QQuickItem>

namespace engine {

/// The part of a window that no notch or system bar covers. The stage lies inside it, so no screen needs to care.
class SafeArea : public QQuickItem {
public:
    explicit SafeArea(QQuickWindow& window);

    /// That of a stage's window.
    static SafeArea& Of(QQuickWindow& window);

    /// In the window's pixels.
    void SetInsets(QMargins insets);

private:
    void Refresh();

    QMargins insets_;
};

} // namespace engine
