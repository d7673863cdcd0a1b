/*
 * Draws a Qt Quick window's scene into an image in two ways. The desktop kind shows its window,
 * lets Qt paint it and grabs what it shows. The offscreen kind never shows its window: it drives
 * the scene itself through a `QQuickRenderControl`, lays items out at each `Present`, and sets up
 * OpenGL only when the first `Capture` asks for a picture. `ReleaseResources` takes that renderer
 * down but keeps the context and the target, so the next `Capture` can start it again. Its OpenGL
 * steps need its own context current, hence the repeated `makeCurrent`.
 */
#include "platform/engine/stage/Surface.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickGraphicsDevice>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <QScopeGuard>

namespace engine {

QSurfaceFormat DrawingFormat() {
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    return format;
}

namespace {

class WindowSurface final : public Surface {
public:
    explicit WindowSurface(QSize size) {
        // The format has to be set before `show` creates the native window, which takes it over
        // then.
        window_.setFormat(DrawingFormat());
        window_.resize(size);
        window_.setMinimumSize(size / 2);
        window_.show();
    }

    QQuickWindow& Window() override { return window_; }
    void Present() override {}
    QImage Capture(qreal) override { return window_.grabWindow(); }
    void ReleaseResources() override { window_.releaseResources(); }

private:
    QQuickWindow window_;
};

class OffscreenSurface final : public Surface {
public:
    explicit OffscreenSurface(QSize size) {
        window_->resize(size);
        // A window that is never shown gets no resize event, which would otherwise size the
        // content item, and no focus from the platform; both are supplied by hand, so that items
        // are laid out at full size and can take active focus.
        window_->contentItem()->setSize(size);
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(window_.get(), &focus);
    }

    ~OffscreenSurface() override {
        // The control frees the scene's OpenGL resources, so it goes while the context is current
        // and before its window. Left to the members' reverse order, the window would go first.
        if (context_)
            context_->makeCurrent(surface_.get());
        control_.reset();
        window_.reset();
        target_.reset();
    }

    QQuickWindow& Window() override { return *window_; }
    void Present() override { control_->polishItems(); }

    QImage Capture(qreal scale) override {
        // No context means that nothing has been drawn yet; a context without a running renderer
        // means that `ReleaseResources` came in between.
        if (!context_)
            StartRendering();
        else if (!initialized_)
            Resume();
        // A finer frame is drawn on a target of its own, as on a screen of that density, and the window's comes back.
        std::unique_ptr<QOpenGLFramebufferObject> finer;
        // A 108 by 234 window at scale 2 gets a 216 by 468 target with a pixel ratio of 2, so the
        // layout stays the same and only the pixels are finer. A scale of 1 or less uses the
        // window's own target.
        if (scale > 1) {
            context_->makeCurrent(surface_.get());
            finer = std::make_unique<QOpenGLFramebufferObject>((QSizeF(window_->size()) * scale).toSize());
            QQuickRenderTarget target = QQuickRenderTarget::fromOpenGLTexture(finer->texture(), finer->size());
            target.setDevicePixelRatio(scale);
            window_->setRenderTarget(target);
        }
        // Declared after `finer`, so it runs before that buffer is destroyed, also when drawing
        // throws: the window is never left pointing at a deleted texture.
        const auto restore = qScopeGuard([&] {
            if (finer) {
                context_->makeCurrent(surface_.get());
                window_->setRenderTarget(WindowTarget());
            }
        });
        // Items may have changed since the last `Present`, so they are polished again before
        // `sync` copies their state into the scene graph.
        control_->polishItems();
        control_->beginFrame();
        control_->sync();
        control_->render();
        control_->endFrame();
        context_->makeCurrent(surface_.get());
        return ReadBack(finer ? *finer : *target_);
    }

    // The renderer grows its buffers to the largest batch it has drawn and keeps them as long as it lives.
    void ReleaseResources() override {
        if (!initialized_)
            return;
        context_->makeCurrent(surface_.get());
        control_->invalidate();
        initialized_ = false;
    }

private:
    void Resume() {
        context_->makeCurrent(surface_.get());
        control_->initialize();
        initialized_ = true;
    }

    QImage ReadBack(QOpenGLFramebufferObject& target) {
        // Four bytes a pixel match what `glReadPixels` delivers and leave no padding between rows.
        // OpenGL starts at the bottom row, hence the flip at the end.
        QImage picture(target.size(), QImage::Format_RGBX8888);
        target.bind();
        context_->functions()->glReadPixels(0, 0, picture.width(), picture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                                            picture.bits());
        target.release();
        return std::move(picture).mirrored();
    }

    QQuickRenderTarget WindowTarget() const {
        return QQuickRenderTarget::fromOpenGLTexture(target_->texture(), target_->size());
    }

    void StartRendering() {
        auto context = std::make_unique<QOpenGLContext>();
        context->setFormat(DrawingFormat());
        surface_ = std::make_unique<QOffscreenSurface>();
        surface_->setFormat(DrawingFormat());
        surface_->create();
        // `context_` is set only once this has succeeded, so after a throw the next `Capture`
        // starts afresh.
        if (!context->create() || !context->makeCurrent(surface_.get()))
            throw std::runtime_error("Drawing needs a display with OpenGL 3.3");
        context_ = std::move(context);

        // The device must be given before `initialize`, or Qt would make a context of its own.
        window_->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(context_.get()));
        control_->initialize();
        initialized_ = true;
        context_->makeCurrent(surface_.get());
        target_ = std::make_unique<QOpenGLFramebufferObject>(window_->size());
        window_->setRenderTarget(WindowTarget());
    }

    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<QOpenGLFramebufferObject> target_;
    bool initialized_ = false;
    // Must stay declared above `window_`, whose initializer uses it.
    std::unique_ptr<QQuickRenderControl> control_ = std::make_unique<QQuickRenderControl>();
    std::unique_ptr<QQuickWindow> window_ = std::make_unique<QQuickWindow>(control_.get());
};

} // namespace

std::unique_ptr<Surface> MakeWindowSurface(QSize size) {
    // Items draw from the game's own objects, which belong to the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Qt Quick chooses its render loop once, so the variable is set before the window is made.
    return std::make_unique<WindowSurface>(size);
}

std::unique_ptr<Surface> MakeOffscreenSurface(QSize size) {
    return std::make_unique<OffscreenSurface>(size);
}

} // namespace engine
