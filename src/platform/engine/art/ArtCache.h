#pragma once

#include <QCache>
#include <QColor>
#include <QRectF>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QQuickWindow;
class QSGTexture;
class QSvgRenderer;

namespace engine {

/// Parses each drawing once, paints it when it first comes into view, and shares one texture among all who show it
/// alike.
class ArtCache {
public:
    struct Picture {
        QUrl source;
        /// The picture's size, and where in it the whole drawing lies; a cropped drawing reaches beyond it.
        QSize pixels;
        QRectF bounds;
        QColor tint;
        bool mirror = false;
    };

    /// A picture without its empty margins, which would cost as much memory and drawing time as the rest.
    struct Painting {
        std::shared_ptr<QSGTexture> texture;
        /// Where in the picture the texture lies.
        QRect area;
    };

    struct Order {
        Picture picture;
        std::function<bool()> isDue;
        std::function<void(std::shared_ptr<const Painting>)> deliver;
    };

    ArtCache();
    ~ArtCache();

    /// The drawing's own size; empty, with a warning, if it cannot be read.
    QSizeF SizeOf(const QUrl& source);

    /// Dropping an order cancels it.
    void Place(std::weak_ptr<Order> order) { orders_.push_back(std::move(order)); }
    /// Paints what is due, on all cores, and delivers it.
    void FillOrders(QQuickWindow& window);

private:
    std::vector<std::shared_ptr<Order>> TakeDueOrders();
    std::shared_ptr<QSvgRenderer> RendererOf(const QUrl& source);

    QCache<QUrl, std::shared_ptr<QSvgRenderer>> renderers_;
    std::map<QString, std::weak_ptr<Painting>> paintings_;
    std::vector<std::weak_ptr<Order>> orders_;
};

} // namespace engine
