#include "platform/engine/nodes/Property.h"
#include "platform/engine/nodes/QmlType.h"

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

/// A profile's picture, cut to a circle.
class RoundPicture : public QQuickPaintedItem {
    Q_OBJECT
    ZORBEL_PROPERTY(QImage, picture)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY pictureChanged)

public:
    explicit RoundPicture(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {
        setMipmap(true);
        connect(this, &RoundPicture::pictureChanged, this, [this] { update(); });
    }

    bool IsEmpty() const { return picture().isNull(); }

    void paint(QPainter* painter) override {
        if (IsEmpty())
            return;
        const QRectF placement = Placement(picture().size(), boundingRect());
        QBrush brush(picture().scaled(placement.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        brush.setTransform(QTransform::fromTranslate(placement.x(), placement.y()));
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setClipRect(placement);
        painter->setPen(Qt::NoPen);
        painter->setBrush(brush);
        painter->drawEllipse(boundingRect());
    }
};

ZORBEL_QML_TYPE(RoundPicture);

} // namespace Zorbel

#include "RoundPicture.moc"
