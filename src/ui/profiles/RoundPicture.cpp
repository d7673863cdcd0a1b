#include "platform/engine/nodes/Property.h"
#include "platform/engine/nodes/QmlType.h"
#include "platform/engine/stage/Stage.h"

#include <QPainter>
#include <QQuickPaintedItem>

namespace Zorbel {
namespace {

/// The largest square of the picture about its centre, which is where a face usually is.
QRect CentredSquare(QSize picture) {
    const int side = std::min(picture.width(), picture.height());
    return {(picture.width() - side) / 2, (picture.height() - side) / 2, side, side};
}

} // namespace

/// A profile's picture, cut to a circle. It is painted at the size it has on the screen: a software renderer takes
/// longer to make the mipmaps of a larger texture than a frame lasts.
class RoundPicture : public QQuickPaintedItem {
    Q_OBJECT
    ZORBEL_PROPERTY(QImage, picture)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY pictureChanged)

public:
    explicit RoundPicture(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {
        connect(this, &RoundPicture::pictureChanged, this, [this] { update(); });
        connect(this, &QQuickItem::widthChanged, this, &RoundPicture::FitTexture);
        connect(this, &QQuickItem::heightChanged, this, &RoundPicture::FitTexture);
    }

    void componentComplete() override {
        QQuickPaintedItem::componentComplete();
        connect(&engine::Stage::Of(*this), &engine::Stage::pixelScaleChanged, this, &RoundPicture::FitTexture);
        FitTexture();
    }

    bool IsEmpty() const { return picture().isNull(); }

    void paint(QPainter* painter) override {
        if (IsEmpty())
            return;
        const QRectF frame = boundingRect();
        // The picture is cut to a square and scaled once, smoothly, to the pixels of the texture, whatever its size.
        const qreal density = std::max(painter->deviceTransform().m11(), 0.01);
        QBrush brush(picture()
                         .copy(CentredSquare(picture().size()))
                         .scaled((frame.size() * density).toSize().expandedTo({1, 1}), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation));
        brush.setTransform(QTransform::fromScale(1 / density, 1 / density) *
                           QTransform::fromTranslate(frame.x(), frame.y()));
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter->setPen(Qt::NoPen);
        painter->setBrush(brush);
        painter->drawEllipse(boundingRect());
    }

private:
    void FitTexture() {
        if (!isComponentComplete())
            return;
        const qreal scale = engine::Stage::Of(*this).pixelScale();
        setTextureSize((size() * scale).toSize().expandedTo({1, 1}));
        update();
    }
};

ZORBEL_QML_TYPE(RoundPicture);

} // namespace Zorbel

#include "RoundPicture.moc"
