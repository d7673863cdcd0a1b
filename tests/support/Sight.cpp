/*
 * Walks the tree of Qt Quick items under a root to tell what is in view and what a press would
 * reach. Collect lists items in drawing order, so among siblings a later entry lies over an
 * earlier one; Touched goes through siblings backwards, so the topmost gets the first chance. The
 * queries filter Collect's list or probe with Touched, and walk the tree anew at each call, since
 * nothing is kept but the root.
 */
#include "support/Sight.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <ranges>

namespace Zorbel::Testing {
namespace {

// Compared with the product of the opacities from the root down: 0.2 inside 0.2 makes 0.04, which
// counts as out of sight.
constexpr qreal kFaintest = 0.05;

QRectF AreaOf(const QQuickItem& item) {
    return item.mapRectToScene(QRectF({}, item.size()));
}

// Siblings with equal z keep their order in childItems, hence the stable sort.
QList<QQuickItem*> InDrawingOrder(const QQuickItem& item) {
    auto children = item.childItems();
    const auto below = [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); };
    // Most are in order already; a list that is not sorted is not copied, which counts in a tree walked at each frame.
    if (!std::ranges::is_sorted(std::as_const(children), below))
        std::ranges::stable_sort(children, below);
    return children;
}

void Collect(QQuickItem& item, std::optional<QRectF> clip, qreal opacity, std::vector<QQuickItem*>& items) {
    opacity *= item.opacity();
    if (!item.isVisible() || opacity < kFaintest)
        return;
    // An item outside the clip is left out, but its children are still visited, for they may reach
    // beyond its area.
    if (!clip || clip->intersects(AreaOf(item)))
        items.push_back(&item);
    // Narrows the copy passed down, so siblings are not affected. Without a clip to start from,
    // clipping items are ignored too.
    if (clip && item.clip())
        *clip &= AreaOf(item);
    for (QQuickItem* child : InDrawingOrder(item))
        Collect(*child, clip, opacity, items);
}

bool TakesPresses(const QQuickItem& item) {
    // A text accepts buttons for the sake of links, and passes on every press that is not on one.
    return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
}

/// The item that Qt would give a press at `point`.
QQuickItem* Touched(QQuickItem& item, QPointF point) {
    if (!item.isVisible() || !item.isEnabled())
        return nullptr;
    const bool inside = item.contains(item.mapFromScene(point));
    // A clipping item cuts off its children outside its bounds; without clipping, a child can be
    // hit beyond its parent.
    if (item.clip() && !inside)
        return nullptr;
    const auto children = InDrawingOrder(item);
    for (QQuickItem* child : std::views::reverse(children)) {
        if (QQuickItem* touched = Touched(*child, point))
            return touched;
    }
    return inside && TakesPresses(item) ? &item : nullptr;
}

} // namespace

std::vector<QQuickItem*> Sight::Items() const {
    std::vector<QQuickItem*> items;
    Collect(root_, AreaOf(root_), 1, items);
    return items;
}

QQuickItem* Sight::Named(const QString& name, bool scrolledAway) const {
    std::vector<QQuickItem*> items;
    Collect(root_, scrolledAway ? std::nullopt : std::optional(AreaOf(root_)), 1, items);
    std::erase_if(items, [&](QQuickItem* item) { return item->objectName() != name; });
    // Prefers the topmost item that a press can reach, then the last one drawn; null if the name
    // is not found.
    const auto touchable = std::find_if(items.rbegin(), items.rend(), [this](auto* item) { return CanTouch(*item); });
    return touchable != items.rend() ? *touchable : items.empty() ? nullptr : items.back();
}

bool Sight::CanTouch(QQuickItem& control) const {
    const QQuickItem* touched = Touched(root_, CentreOf(control));
    // A press that lands on a descendant counts as reaching the control.
    return touched && (touched == &control || control.isAncestorOf(touched));
}

QStringList Sight::Controls() const {
    QStringList names;
    for (QQuickItem* item : Items()) {
        if (!item->objectName().isEmpty() && TakesPresses(*item) && CanTouch(*item))
            names << item->objectName();
    }
    names.removeDuplicates();
    return names;
}

QStringList Sight::Texts() const {
    QStringList texts;
    for (const QQuickItem* item : Items()) {
        if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput"))
            continue;
        QString text = item->property("text").toString();
        // A type without a textFormat property gives 0, which is Qt::PlainText, so its text is
        // taken as it is.
        if (item->property("textFormat").toInt() != Qt::PlainText && text.contains(QRegularExpression("[<&]")))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        // An outline or a shadow repeats its text.
        if (!text.isEmpty() && (texts.isEmpty() || texts.last() != text))
            texts << text;
    }
    return texts;
}

QString Sight::Overlay() const {
    if (const QString popup = Popup(); !popup.isEmpty())
        return popup;
    const auto items = Items();
    for (const QQuickItem* item : std::views::reverse(items)) {
        if (item->objectName().endsWith("Panel") || item->objectName() == "Photo")
            return item->objectName();
    }
    return {};
}

QString Sight::Popup() const {
    const auto items = Items();
    for (const QQuickItem* item : std::views::reverse(items)) {
        // An open popup without a name is reported as "Popup", since an empty result means that
        // none is open.
        if (item->inherits("Vantrel::Popup"))
            return item->objectName().isEmpty() ? "Popup" : item->objectName();
    }
    return {};
}

QPointF Sight::CentreOf(const QQuickItem& item) {
    return AreaOf(item).center();
}

} // namespace Zorbel::Testing
