#pragma once

#include <QImage>
#include <QSurfaceFormat>
#include <memory>

class QQuickWindow;

namespace engine {

/// What the stage is drawn on.
class Surface {
public:
    virtual ~Surface() = default;

    virtual QQuickWindow& Window() = 0;
    /// Called at the end of each frame.
    virtual void Present() = 0;
    /// Draws a frame `scale` times as finely as the window has pixels, where the surface can; else as the window.
    virtual QImage Capture(qreal scale = 1) = 0;
    /// Lets go of what the renderer keeps for reuse, such as the vertex buffers of earlier scenes.
    virtual void ReleaseResources() = 0;
};

/// What every context that the game draws with is made with: OpenGL 3.3 with depth and stencil.
QSurfaceFormat DrawingFormat();

/// A window on the desktop, drawn by Qt whenever something has changed, and captured as it shows.
std::unique_ptr<Surface> MakeWindowSurface(QSize size);
/// Laid out each frame but drawn only when captured, so that game time can run far faster than real time.
std::unique_ptr<Surface> MakeOffscreenSurface(QSize size);

} // namespace engine
