#pragma once

#include "platform/engine/nodes/Property.h"

#include <QColor>
#include <QQuickItem>

namespace engine {

/// Shows an SVG drawing, sharp at any window size: `Art { source: "art/star.svg"; width: 200 }`. Given one side, it
/// takes the other from the drawing. Each new size or tint is drawn afresh, so animate `scale` and `opacity` instead.
class Art : public QQuickItem {
    Q_OBJECT

public:
    enum FillMode { Fit, Crop, Stretch };
    Q_ENUM(FillMode)

    ZORBEL_PROPERTY(QUrl, source)
    ZORBEL_PROPERTY(FillMode, fillMode, Fit)
    /// Where the drawing lies when it does not match the item's shape: 0 at the top, 1 at the bottom.
    ZORBEL_PROPERTY(qreal, alignY, 0.5)
    /// Laid over the drawing's shape; an opaque tint leaves a silhouette.
    ZORBEL_PROPERTY(QColor, tint)
    ZORBEL_PROPERTY(bool, mirror)
    /// Above 1 for a drawing that is scaled up.
    ZORBEL_PROPERTY(qreal, detail, 1.0)

public:
    explicit Art(QQuickItem* parent = nullptr);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void Measure();
    void FitImplicitSize();

    QSizeF drawingSize_{0, 0};
};

} // namespace engine
