#include "platform/engine/art/ArtCache.h"

#include <QPainter>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSvgRenderer>

namespace engine {
namespace {

constexpr int kDrawingsKept = 200;

QString KeyOf(const ArtCache::Picture& picture) {
    const QRect bounds = picture.bounds.toRect();
    return picture.source.toString() + QString::asprintf(" %dx%d %d,%d,%dx%d %d %x %d", picture.pixels.width(),
                                                         picture.pixels.height(), bounds.x(), bounds.y(),
                                                         bounds.width(), bounds.height(), picture.tint.isValid(),
                                                         picture.tint.rgba(), picture.mirror);
}

} // namespace

ArtCache::ArtCache() : renderers_(kDrawingsKept) {}

ArtCache::~ArtCache() = default;

QSizeF ArtCache::SizeOf(const QUrl& source) {
    const QSvgRenderer& renderer = RendererOf(source);
    if (renderer.isValid())
        return renderer.viewBoxF().size();
    renderers_.remove(source); // Its bundle may arrive later.
    return {0, 0};
}

std::shared_ptr<QSGTexture> ArtCache::TextureOf(const Picture& picture, QQuickWindow& window) {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.expired(); });
    auto& slot = textures_[KeyOf(picture)];
    if (auto texture = slot.lock())
        return texture;

    QImage image(picture.pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (picture.mirror)
        painter.setTransform(QTransform(-1, 0, 0, 1, image.width(), 0));
    RendererOf(picture.source).render(&painter, picture.bounds);
    if (picture.tint.isValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(image.rect(), picture.tint);
    }
    painter.end();

    std::shared_ptr<QSGTexture> texture(window.createTextureFromImage(image));
    slot = texture;
    return texture;
}

QSvgRenderer& ArtCache::RendererOf(const QUrl& source) {
    if (!renderers_.contains(source))
        renderers_.insert(source, new QSvgRenderer(QQmlFile::urlToLocalFileOrQrc(source)));
    return *renderers_[source];
}

} // namespace engine
