#pragma once

#include <QImage>
#include <QSGSimpleTextureNode>
#include <memory>

class QOpenGLTexture;
class QQuickWindow;

namespace engine {

/// A scene-graph node for an opaque picture that changes all the time, such as a camera's. It keeps one texture and
/// overwrites it. Use it only inside `updatePaintNode`.
class LivePicture : public QSGSimpleTextureNode {
public:
    LivePicture(QSize size, QQuickWindow& window);
    ~LivePicture() override;

    /// Takes a picture of the node's size in `Format_RGB888`.
    void Show(const QImage& picture);

private:
    std::unique_ptr<QOpenGLTexture> storage_;
};

} // namespace engine
