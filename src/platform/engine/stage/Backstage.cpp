#include "platform/engine/stage/Backstage.h"

#include "platform/engine/stage/Surface.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QQuickGraphicsDevice>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

/// One file's drawing. Its items and window belong to the main thread, which touches none of them while the drawing's
/// thread runs, but to lay them out and wait once while that thread takes their state. The context is made on the
/// drawing's thread and handed back when it ends, for the window to let go of what it drew with.
class Backstage::Rehearsal {
public:
    /// Makes the items of a file that QML has compiled. `Thread` is then the drawing's, not yet started.
    explicit Rehearsal(QQmlComponent& component) {
        std::unique_ptr<QObject> made(component.create());
        if (!qobject_cast<QQuickItem*>(made.get())) {
            qWarning().noquote() << "Nothing to draw backstage from" << component.url().toString()
                                 << component.errorString();
            return;
        }
        root_.reset(static_cast<QQuickItem*>(made.release()));
        root_->setParentItem(window_->contentItem());
        const QSize size(int(std::ceil(std::max(1.0, root_->width()))), int(std::ceil(std::max(1.0, root_->height()))));
        window_->resize(size);
        window_->contentItem()->setSize(size);
        surface_->setFormat(DrawingFormat());
        surface_->create();

        thread_.reset(QThread::create([this, main = QThread::currentThread()] { Draw(*main); }));
        control_->prepareThread(thread_.get());
    }

    ~Rehearsal() {
        if (thread_) {
            cancelled_ = true;
            mayTake_.release();
            thread_->wait();
        }
        if (context_ && context_->isValid())
            context_->makeCurrent(surface_.get());
        root_.reset();
        window_.reset();
        control_.reset();
        context_.reset();
#ifdef __GLIBC__
        // What the drawing's thread allocated lies in a heap of its own, which keeps its pages until it is trimmed.
        malloc_trim(0);
#endif
    }

    /// The drawing's thread, if there is something to draw.
    QThread* Thread() const {
        return thread_.get();
    }

private:
    /// On the drawing's thread.
    void Draw(QThread& main) {
        context_ = std::make_unique<QOpenGLContext>();
        const auto handBack = qScopeGuard([&] {
            context_->doneCurrent();
            context_->moveToThread(&main);
        });
        context_->setFormat(DrawingFormat());
        if (!context_->create() || !context_->makeCurrent(surface_.get())) {
            qWarning("No context to draw backstage");
            return;
        }
        window_->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(context_.get()));
        if (!control_->initialize())
            return;
        QOpenGLFramebufferObject target(window_->size(), QOpenGLFramebufferObject::CombinedDepthStencil);
        window_->setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(target.texture(), target.size()));
        // The items' state is taken while the main thread waits, between two of its frames.
        QMetaObject::invokeMethod(
            window_.get(),
            [this] {
                control_->polishItems();
                mayTake_.release();
                taken_.acquire();
            },
            Qt::QueuedConnection);
        mayTake_.acquire();
        if (!cancelled_) {
            control_->beginFrame();
            control_->sync();
            taken_.release();
            control_->render();
            control_->endFrame();
            context_->functions()->glFinish();
        }
        window_->setRenderTarget({});
        control_->invalidate();
    }

    std::unique_ptr<QQuickRenderControl> control_ = std::make_unique<QQuickRenderControl>();
    std::unique_ptr<QQuickWindow> window_ = std::make_unique<QQuickWindow>(control_.get());
    std::unique_ptr<QQuickItem> root_;
    std::unique_ptr<QOffscreenSurface> surface_ = std::make_unique<QOffscreenSurface>();
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<QThread> thread_;
    QSemaphore mayTake_;
    QSemaphore taken_;
    std::atomic<bool> cancelled_ = false;
};

Backstage::Backstage(QQmlEngine& qml) : qml_(qml) {}

Backstage::~Backstage() = default;

void Backstage::Rehearse(const Blueprint& blueprint) {
    if (rehearsed_.contains(blueprint.Url()))
        return;
    rehearsed_.insert(blueprint.Url());
    // Compiled off the main thread, which then makes its items.
    auto* component = new QQmlComponent(&qml_, blueprint.Url(), QQmlComponent::Asynchronous, this);
    const auto compiled = [this, component] {
        if (component->isLoading())
            return;
        Begin(*component);
        component->deleteLater();
    };
    if (component->isLoading())
        connect(component, &QQmlComponent::statusChanged, this, compiled);
    else
        compiled();
}

void Backstage::Begin(QQmlComponent& component) {
    auto& rehearsal = *rehearsals_.emplace_back(std::make_unique<Rehearsal>(component));
    // What it holds goes on this thread, which owns its items, as soon as it has drawn.
    const auto letGo = [this, &rehearsal] {
        std::erase_if(rehearsals_, [&rehearsal](const auto& held) { return held.get() == &rehearsal; });
        ++finished_;
    };
    QThread* thread = rehearsal.Thread();
    if (!thread)
        return letGo();
    connect(thread, &QThread::finished, this, letGo, Qt::QueuedConnection);
    thread->start();
}

} // namespace engine
