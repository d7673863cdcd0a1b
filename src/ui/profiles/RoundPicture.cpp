#include "platform/engine/nodes/Property.h"
#include "platform/engine/nodes/QmlType.h"
#include "platform/engine/stage/Stage.h"

#include <QPainter>
#include <QQuickPaintedItem>

namespace Zorbel {
namespace {

/// A square picture fills the frame. Any other is shown at a fixed scale, about the height where a face usually is.
QRectF Placement(QSizeF picture, const QRectF& frame) {
    constexpr qreal kSquareTolerance = 1.1, kScale = 0.4, kFaceFromTop = 0.35;
    if (std::max(picture.width(), picture.height()) / std::min(picture.width(), picture.height()) < kSquareTolerance)
        return frame;
    const QSizeF size = picture * kScale;
    return {frame.center() - QPointF(size.width() / 2, size.height() * kFaceFromTop), size};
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
        const QRectF placement = Placement(picture().size(), boundingRect());
        // The picture is scaled once, smoothly, to the pixels of the texture.
        const qreal density = std::max(painter->deviceTransform().m11(), 0.01);
        QBrush brush(picture().scaled((placement.size() * density).toSize().expandedTo({1, 1}), Qt::IgnoreAspectRatio,
                                      Qt::SmoothTransformation));
        brush.setTransform(QTransform::fromScale(1 / density, 1 / density) *
                           QTransform::fromTranslate(placement.x(), placement.y()));
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter->setClipRect(placement);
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
