/*
 * Paints an in-memory image as a Qt Quick item, once for each change of the picture or whenever Qt
 * asks for it.
 */
#include "platform/engine/nodes/Property.h"
#include "platform/engine/nodes/QmlType.h"

#include <QPainter>
#include <QQuickPaintedItem>

namespace Zorbel::Rewards {

/// Shows a picture that is in memory, stretched over the item.
class PhotoView : public QQuickPaintedItem {
    Q_OBJECT
    ZORBEL_PROPERTY(QImage, picture)

public:
    explicit PhotoView(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {
        setMipmap(true);
        // A painted item keeps its old content until `update` is called, so without this a new
        // picture would not appear.
        connect(this, &PhotoView::pictureChanged, this, [this] { update(); });
    }

    void paint(QPainter* painter) override {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        // A null picture draws nothing.
        painter->drawImage(boundingRect(), picture());
    }
};
ZORBEL_QML_TYPE(PhotoView);

} // namespace Zorbel::Rewards

#include "PhotoView.moc"
