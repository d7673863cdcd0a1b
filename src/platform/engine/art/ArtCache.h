#pragma once

#include <QCache>
#include <QColor>
#include <QRectF>
#include <QUrl>
#include <map>
#include <memory>

class QQuickWindow;
class QSGTexture;
class QSvgRenderer;

namespace engine {

/// Parses each drawing once, and shares one texture among all who show it alike.
class ArtCache {
public:
    struct Picture {
        QUrl source;
        /// The texture's size, and where in it the whole drawing lies; a cropped drawing reaches beyond it.
        QSize pixels;
        QRectF bounds;
        QColor tint;
        bool mirror = false;
    };

    ArtCache();
    ~ArtCache();

    /// The drawing's own size; empty, with a warning, if it cannot be read.
    QSizeF SizeOf(const QUrl& source);
    std::shared_ptr<QSGTexture> TextureOf(const Picture& picture, QQuickWindow& window);

private:
    QSvgRenderer& RendererOf(const QUrl& source);

    QCache<QUrl, QSvgRenderer> renderers_;
    std::map<QString, std::weak_ptr<QSGTexture>> textures_;
};

} // namespace engine
