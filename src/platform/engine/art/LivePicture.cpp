/*
 * Wraps one fixed OpenGL texture for the scene graph and overwrites its pixels with each new
 * picture.
 */
#include "platform/engine/art/LivePicture.h"

#include <QOpenGLTexture>

namespace engine {

LivePicture::LivePicture(QSize size, QQuickWindow& window)
    : storage_(std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D)) {
    storage_->setSize(size.width(), size.height());
    storage_->setFormat(QOpenGLTexture::RGB8_UNorm);
    storage_->allocateStorage();
    setTexture(QNativeInterface::QSGOpenGLTexture::fromNative(storage_->textureId(), &window, size));
    // The node deletes only the scene graph's wrapper; the OpenGL texture itself belongs to
    // `storage_`.
    setOwnsTexture(true);
    setFiltering(QSGTexture::Linear);
}

LivePicture::~LivePicture() = default;

void LivePicture::Show(const QImage& picture) {
    // Rows of a `QImage` are padded to four bytes, the alignment OpenGL expects by default.
    storage_->setData(QOpenGLTexture::RGB, QOpenGLTexture::UInt8, picture.constBits());
    markDirty(DirtyMaterial);
}

} // namespace engine
