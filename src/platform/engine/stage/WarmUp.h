#pragma once

#include "platform/engine/nodes/Node.h"

namespace engine {

class Scenes;

/// Draws what it holds once, unseen, while its scene is still, so that the renderer has compiled those ways of drawing
/// before a scene change needs them: a driver that makes its code for each way of drawing the first time it meets it
/// would otherwise do so while the child waits. Put it first in a scene that stays up a while, such as a notice. Beside
/// its content it draws pictures that QML cannot choose: sides that are and are not powers of two, which the driver
/// compiles apart, and a live picture such as the camera's.
///
/// Its content shows only once the scene has been alone on the stage, taking input, for `stillFor` seconds, and then
/// for `showFor` seconds and at least two drawn frames, under a cover of the window's own colour; it is hidden again at
/// once when a scene change begins, and is gone when it is done. The renderer keeps what it compiled across scene
/// changes (see `Node::growsRenderer`), so another instance of the same file is done at once until the renderer lets
/// go.
class WarmUp : public Node {
    Q_OBJECT
    ZORBEL_PROPERTY(qreal, stillFor, 1.0)
    ZORBEL_PROPERTY(qreal, showFor, 0.5)
    /// Whether the content is being drawn now.
    ZORBEL_PROPERTY(bool, drawing)
    /// Whether it has been drawn and let go.
    ZORBEL_PROPERTY(bool, done)

public:
    explicit WarmUp(QQuickItem* parent = nullptr);

protected:
    void Start() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    bool IsStill() const;
    void Show(bool shown);
    void Finish();

    Injected<Scenes> scenes_{this};
    QString name_;
    QQuickItem* cover_ = nullptr;
    float still_ = 0;
    float shown_ = 0;
    int drawn_ = 0;
};

} // namespace engine
