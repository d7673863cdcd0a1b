#include "platform/engine/stage/WarmUp.h"

#include "platform/engine/nodes/QmlType.h"
#include "platform/engine/stage/Scenes.h"
#include "platform/engine/stage/Stage.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

namespace engine {
namespace {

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
    setVisible(false);
}

void WarmUp::Start() {
    // Each instance of one QML file, which is a type of its own, holds the same ways of drawing.
    name_ = metaObject()->className();
    if (Stage::Of(*this).HasWarmedUp(name_))
        return Finish();
    cover_ = new Cover(this);
    cover_->setZ(std::numeric_limits<float>::max());
    const auto fit = [this] { cover_->setSize(size()); };
    fit();
    On(this, &QQuickItem::widthChanged, fit);
    On(this, &QQuickItem::heightChanged, fit);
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
        if (shown_ >= showFor() && drawn_ >= 2) {
            Stage::Of(*this).WarmedUp(name_);
            Finish();
        }
    });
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
}

} // namespace engine
