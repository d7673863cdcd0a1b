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
/// Its content shows only once the scene has been alone on the stage, taking input, for `stillFor` seconds, under a
/// cover of the window's own colour, one way of drawing a frame: each of its own pictures, then each child in turn,
/// which stays shown, so that no frame compiles more than one. It is done once all have been drawn and `showFor`
/// seconds have passed; it is hidden again at once when a scene change begins, and goes on where it was when the scene
/// is still again. The renderer keeps what it compiled across scene changes (see `Node::growsRenderer`), so another
/// instance of the same file is done at once until the renderer lets go.
///
/// Over a scene that has something beneath it, where a cover would show, set `covered: false`: it then draws none of
/// its own pictures and clips its children to its own bounds, which must be where they are clear, such as one pixel of
/// a 3D view's empty corner.
class WarmUp : public Node {
    Q_OBJECT
    ZORBEL_PROPERTY(qreal, stillFor, 1.0)
    ZORBEL_PROPERTY(qreal, showFor, 0.5)
    ZORBEL_PROPERTY(bool, covered, true)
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
    /// Shows the next way of drawing.
    void Reveal();
    int Steps() const;

    Injected<Scenes> scenes_{this};
    QString name_;
    QQuickItem* cover_ = nullptr;
    float still_ = 0;
    float shown_ = 0;
    int drawn_ = 0;
    /// The children to show in turn, and how many ways of drawing are shown: its own pictures first.
    QList<QPointer<QQuickItem>> content_;
    int revealed_ = 0;
    int revealedAt_ = 0;
};

} // namespace engine
