#include "platform/engine/stage/WarmUp.h"

#include "platform/engine/nodes/QmlType.h"
#include "platform/engine/stage/Scenes.h"
#include "platform/engine/stage/Stage.h"

#include "platform/engine/art/LivePicture.h"

#include <QPointer>
#include <QQuickWindow>
#include <QSGOpacityNode>
#include <QSGRectangleNode>

namespace engine {
namespace {

/// What QML cannot choose: the driver makes its code afresh for a picture whose sides are, or are not, powers of two,
/// and for a live picture, such as the camera's, whose format is its own. Each comes whole and faded.
constexpr QSize kSides[] = {{18, 10}, {16, 10}, {18, 8}, {16, 8}};
constexpr int kKinds = std::size(kSides) + 1;
constexpr int kPictures = 2 * kKinds;

QSGNode* MakePicture(int kind, QQuickWindow& window) {
    if (kind == std::size(kSides)) {
        auto* live = new LivePicture({18, 10}, window);
        QImage black(18, 10, QImage::Format_RGB888);
        black.fill(Qt::black);
        live->setRect(0, 0, 18, 10);
        live->Show(black);
        return live;
    }
    const QSize size = kSides[kind];
    QImage paint(size, QImage::Format_ARGB32_Premultiplied);
    paint.fill(Qt::transparent);
    auto* picture = new QSGSimpleTextureNode;
    picture->setTexture(window.createTextureFromImage(paint));
    picture->setOwnsTexture(true);
    picture->setFiltering(QSGTexture::Linear);
    picture->setRect(QRectF({}, size));
    return picture;
}

/// The window's own colour, opaque, so that nothing beneath it shows and it shows as nothing was drawn there.
class Cover : public QQuickItem {
public:
    explicit Cover(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        auto* node = static_cast<QSGRectangleNode*>(old);
        if (!node)
            node = window()->createRectangleNode();
        QColor colour = window()->color();
        colour.setAlphaF(1);
        node->setColor(colour);
        node->setRect(boundingRect());
        return node;
    }
};

} // namespace

ZORBEL_QML_TYPE(WarmUp);

WarmUp::WarmUp(QQuickItem* parent) : Node(parent) {
    setFlag(ItemHasContents);
    setVisible(false);
}

QSGNode* WarmUp::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    QSGNode* node = old;
    if (!node) {
        node = new QSGNode;
        auto* faded = new QSGOpacityNode;
        faded->setOpacity(0.5);
        node->appendChildNode(faded);
    }
    QSGNode* faded = node->firstChild();
    const int pictures = std::min(revealed_, covered() ? kPictures : 0);
    for (int made = node->childCount() - 1 + faded->childCount(); made < pictures; ++made)
        (made < kKinds ? node : faded)->appendChildNode(MakePicture(made % kKinds, *window()));
    return node;
}

void WarmUp::Start() {
    // Each instance of one QML file, which is a type of its own, holds the same ways of drawing.
    name_ = metaObject()->className();
    if (Stage::Of(*this).HasWarmedUp(name_))
        return Finish();
    Stage::Of(*this).Register(*this);
    for (QQuickItem* child : childItems()) {
        content_.append(child);
        child->setVisible(false);
    }
    if (covered()) {
        cover_ = new Cover(this);
        cover_->setZ(std::numeric_limits<float>::max());
        const auto fit = [this] { cover_->setSize(size()); };
        fit();
        On(this, &QQuickItem::widthChanged, fit);
        On(this, &QQuickItem::heightChanged, fit);
    } else {
        setClip(true);
    }
    On(window(), &QQuickWindow::afterRendering, [this] { drawn_ += drawing() ? 1 : 0; });

    EachFrame([this](float deltaTime) {
        if (done())
            return;
        if (!IsStill()) {
            still_ = 0;
            return Show(false);
        }
        if (!drawing()) {
            still_ += deltaTime;
            if (still_ >= stillFor())
                Show(true);
            return;
        }
        shown_ += deltaTime;
        // One more only once the last has been drawn.
        if (drawn_ == revealedAt_)
            return;
        if (revealed_ < Steps())
            return Reveal();
        if (shown_ >= showFor()) {
            Stage::Of(*this).WarmedUp(name_);
            Finish();
        }
    });
}

int WarmUp::Steps() const {
    return (covered() ? kPictures : 0) + static_cast<int>(content_.size());
}

void WarmUp::Reveal() {
    revealedAt_ = drawn_;
    const int pictures = covered() ? kPictures : 0;
    if (revealed_ < pictures)
        update();
    else if (QQuickItem* child = content_.value(revealed_ - pictures))
        child->setVisible(true);
    ++revealed_;
}

void WarmUp::Finish() {
    Show(false);
    done.Set(true);
    for (QQuickItem* content : childItems())
        content->deleteLater();
}

bool WarmUp::IsStill() const {
    const Node* scene = scenes_->Lowest();
    return !scenes_->IsLoading() && scenes_->Loaded().size() == 1 && isEnabled() && scene && scene->isAncestorOf(this);
}

void WarmUp::Show(bool shown) {
    if (drawing() == shown)
        return;
    drawing.Set(shown);
    setVisible(shown);
    if (shown && revealed_ == 0)
        Reveal();
}

} // namespace engine
