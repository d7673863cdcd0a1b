#pragma once

#include "platform/engine/nodes/Blueprint.h"
#include "platform/engine/nodes/Property.h"
#include "platform/rx/Lifetime.h"

#include <QImage>
#include <QQuickItem>
#include <QSet>

class QQmlEngine;

namespace engine {

class ArtCache;
class Backstage;
class FrameLoop;
class Surface;

/// The screen as the game sees it: 1080 design pixels wide and, with the window's shape, 1920 to 2520 high. Blueprints
/// know it as `stage`.
class Stage : public QObject {
    Q_OBJECT
    ZORBEL_PROPERTY(qreal, width, 1080.0)
    ZORBEL_PROPERTY(qreal, height, 2340.0)
    /// Device pixels to a design pixel.
    ZORBEL_PROPERTY(qreal, pixelScale, 1.0)

public:
    Stage(FrameLoop& loop, std::unique_ptr<Surface> surface);
    ~Stage() override;

    /// The stage of an item that QML made.
    static Stage& Of(const QQuickItem& item);

    QQmlEngine& Qml() { return *qml_; }
    QQuickWindow& Window();
    ArtCache& Drawings() { return *drawings_; }

    /// Holds the scenes.
    QQuickItem& SceneLayer() { return *sceneLayer_; }
    /// Lies above every scene and outlives them.
    QQuickItem& Overlay() { return *overlay_; }

    /// The whole window, or the part of it that `item` covers; drawn `scale` times as finely where the surface can.
    QImage Capture(const QQuickItem* item = nullptr, qreal scale = 1);
    /// Frees what drawing keeps for reuse, the compiled ways of drawing among it; for a moment when a scene has gone.
    void ReleaseResources();
    /// Whether the renderer has drawn, since it last let go of what it keeps, what a `WarmUp` named `name` holds.
    bool HasWarmedUp(const QString& name) const { return warmedUp_.contains(name); }
    void WarmedUp(const QString& name) { warmedUp_.insert(name); }
    /// Whether a `WarmUp` is drawing now. One that is drawing is visible.
    bool IsWarmingUp() const;
    void Register(const QQuickItem& warmUp);
    /// Draws `blueprint` once where nobody sees it, on a thread of its own (see `Backstage`), as soon as the stage has
    /// drawn its first frame: it then competes with nothing that the first picture waits for.
    void RehearseBackstage(const Blueprint& blueprint);

    /// The game counts in fractions of an item's size, upwards from its lower left corner; Qt in pixels, downwards.
    static QPointF ToFraction(const QQuickItem& item, QPointF pixels);
    static QPointF ToPixels(const QQuickItem& item, QPointF fraction);

private:
    class AnimationDriver;
    void FitToWindow();

    std::unique_ptr<AnimationDriver> animations_;
    std::unique_ptr<ArtCache> drawings_;
    std::unique_ptr<QQmlEngine> qml_;
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<Backstage> backstage_;
    std::vector<Blueprint> toRehearse_;
    bool drawn_ = false;
    QQuickItem* root_;
    QQuickItem* sceneLayer_;
    QQuickItem* overlay_;
    QSet<QString> warmedUp_;
    QList<QPointer<const QQuickItem>> warmUps_;
    rx::Subscription presenting_;
    rx::Lifetime life_;
};

} // namespace engine
