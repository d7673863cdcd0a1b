#pragma once

#include <QQuickItem>
#include <QStringList>

namespace Zorbel::Testing {

/// What a person could see and touch among the items inside `root`.
class Sight {
public:
    explicit Sight(QQuickItem& root) : root_(root) {}

    /// The items in view, in the order they are drawn.
    std::vector<QQuickItem*> Items() const;
    /// The topmost item in view that has this name; with `scrolledAway`, also one that a list has scrolled off.
    QQuickItem* Named(const QString& name, bool scrolledAway = false) const;

    /// Whether a finger on the middle of `control` would reach it.
    bool CanTouch(QQuickItem& control) const;
    QStringList Controls() const;
    /// Without markup.
    QStringList Texts() const;
    /// The name of the topmost popup, if one is open.
    QString Popup() const;
    /// The same, or else the name of the topmost panel or photo that a screen has opened over itself.
    QString Overlay() const;

    /// In window coordinates.
    static QPointF CentreOf(const QQuickItem& item);

private:
    QQuickItem& root_;
};

} // namespace Zorbel::Testing
