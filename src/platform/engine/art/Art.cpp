/*
 * Turns a drawing's address into a textured scene-graph node. Measuring asks the stage's art cache
 * for the drawing's size and derives the implicit size from it. Painting works out which part of
 * the drawing shows and how many pixels it needs, then places an order that the cache fills later.
 * The node owns its order and the cache holds it weakly, so deleting the node or giving it a new
 * order cancels the old one.
 */
#include "platform/engine/art/Art.h"

#include "platform/engine/art/ArtCache.h"
#include "platform/engine/nodes/QmlType.h"
#include "platform/engine/stage/Stage.h"

#include <QQmlContext>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>

namespace engine {
namespace {

constexpr QSize kLargestTexture{4096, 4096};

/// Empty until its order is delivered.
class ArtNode : public QSGNode {
public:
    // The old painting is released last, after `picture_` has moved to the new texture, so the
    // node doesn't point at a texture that is gone.
    void Show(std::shared_ptr<const ArtCache::Painting> painting, const QRectF& place) {
        picture_.setTexture(painting->texture.get());
        picture_.setFiltering(QSGTexture::Linear);
        picture_.setRect(place);
        painting_ = std::move(painting);
        if (!picture_.parent())
            appendChildNode(&picture_);
    }

    std::shared_ptr<ArtCache::Order> order;

private:
    // Declared before `picture_` and so destroyed after it: the texture outlives the node that
    // draws with it.
    std::shared_ptr<const ArtCache::Painting> painting_;
    QSGSimpleTextureNode picture_;
};

bool IsInView(const QQuickItem* item) {
    if (!item || !item->isVisible() || !item->window())
        return false;
    // Opacity multiplies down the tree, so one fully transparent ancestor hides the item, though
    // `isVisible` still holds.
    for (const QQuickItem* outer = item; outer; outer = outer->parentItem()) {
        if (outer->opacity() == 0)
            return false;
    }
    return item->mapRectToScene(item->boundingRect()).intersects({{}, item->window()->size()});
}

/// QML resolves a relative path that is written out, but not one that a binding puts together.
QUrl Address(const Art& art) {
    const QQmlContext* context = qmlContext(&art);
    return context ? context->resolvedUrl(art.source()) : art.source();
}

} // namespace

ZORBEL_QML_TYPE(Art);

Art::Art(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Art::sourceChanged, this, &Art::Measure);
    for (const auto changed : {&Art::fillModeChanged, &Art::alignYChanged, &Art::tintChanged, &Art::mirrorChanged,
                               &Art::detailChanged, &Art::sourceChanged})
        connect(this, changed, this, &QQuickItem::update);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
}

void Art::componentComplete() {
    QQuickItem::componentComplete();
    connect(&Stage::Of(*this), &Stage::pixelScaleChanged, this, &QQuickItem::update);
    Measure();
}

void Art::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        FitImplicitSize();
        update();
    }
}

void Art::Measure() {
    // While QML is still setting properties, `source` may change before the item is ready;
    // `componentComplete` measures once they are all in place.
    if (!isComponentComplete())
        return;
    drawingSize_ = source().isEmpty() ? QSizeF(0, 0) : Stage::Of(*this).Drawings().SizeOf(Address(*this));
    FitImplicitSize();
}

// For a drawing of 100 by 50, a width of 200 alone gives an implicit height of 100. With both
// sides or neither given, the drawing's own size stands.
void Art::FitImplicitSize() {
    QSizeF size = drawingSize_;
    if (!size.isEmpty() && widthValid() && !heightValid())
        size.setHeight(width() * size.height() / size.width());
    else if (!size.isEmpty() && heightValid() && !widthValid())
        size.setWidth(height() * size.width() / size.height());
    setImplicitSize(size.width(), size.height());
}

QSGNode* Art::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Holding the old node here deletes it on the early return. A hidden item gets no first node,
    // but one that already has a node keeps it.
    std::unique_ptr<ArtNode> node(static_cast<ArtNode*>(old));
    if (drawingSize_.isEmpty() || size().isEmpty() || (!node && !isVisible()))
        return nullptr;

    // Indexed by `FillMode`, so the order must match that enum.
    constexpr Qt::AspectRatioMode kAspect[]{Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding, Qt::IgnoreAspectRatio};
    const QSizeF drawn = drawingSize_.scaled(size(), kAspect[fillMode()]);
    // A drawing of 100 by 50 in an item of 200 by 200 becomes 200 by 100 with its top at 50 under
    // `Fit`, and 400 by 200 with its left edge at -100 under `Crop`.
    const QRectF whole({(width() - drawn.width()) / 2, (height() - drawn.height()) * alignY()}, drawn);
    const QRectF shown = whole & QRectF({}, size());

    Stage& stage = Stage::Of(*this);
    const QSize pixels =
        (shown.size() * stage.pixelScale() * detail()).toSize().expandedTo({1, 1}).boundedTo(kLargestTexture);
    // Scales by the final pixel size, after rounding and limits, so the shown part fills the
    // picture exactly. With two pixels a unit, that `Crop` example maps the whole drawing to -200,
    // 0, 800 by 400 in a picture of 400 by 400.
    const QTransform toPixels = QTransform::fromScale(pixels.width() / shown.width(), pixels.height() / shown.height())
                                    .translate(-shown.left(), -shown.top());

    if (!node)
        node = std::make_unique<ArtNode>();
    // Until delivery the node goes on showing its previous painting. The item is held by
    // `QPointer` because it may go before its node does.
    node->order = std::make_shared<ArtCache::Order>(ArtCache::Order{
        .picture = {Address(*this), pixels, toPixels.mapRect(whole), tint(), mirror()},
        .isDue = [item = QPointer(this)] { return IsInView(item); },
        .deliver = [node = node.get(), toItem = toPixels.inverted()](
                       const auto& painting) { node->Show(painting, toItem.mapRect(QRectF(painting->area))); }});
    stage.Drawings().Place(node->order);
    return node.release();
}

} // namespace engine
