/*
 * Keeps parsed drawings and turns orders for pictures into shared textures. Orders wait in a list
 * until they are due; filling them finds or creates one painting for each distinct picture, paints
 * the new ones on the thread pool, creates their textures on the calling thread and delivers.
 * Paintings are held weakly, so a texture lives only as long as something shows it. Parsed
 * renderers stay in a bounded cache instead.
 */
#include "platform/engine/art/ArtCache.h"

#include <QPainter>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSvgRenderer>
#include <QThreadPool>
#include <cstring>
#include <latch>

namespace engine {
namespace {

constexpr int kDrawingsKept = 200;

QString KeyOf(const ArtCache::Picture& picture) {
    // Bounds are rounded, so pictures that differ by a fraction of a pixel can share a texture.
    // Whether the tint is valid is part of the key because an unset colour has the same `rgba` as
    // opaque black.
    const QRect bounds = picture.bounds.toRect();
    return picture.source.toString() + QString::asprintf(" %dx%d %d,%d,%dx%d %d %x %d", picture.pixels.width(),
                                                         picture.pixels.height(), bounds.x(), bounds.y(),
                                                         bounds.width(), bounds.height(), picture.tint.isValid(),
                                                         picture.tint.rgba(), picture.mirror);
}

QImage Paint(QSvgRenderer& renderer, const ArtCache::Picture& picture) {
    QImage image(picture.pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (picture.mirror)
        painter.setTransform(QTransform(-1, 0, 0, 1, image.width(), 0));
    renderer.render(&painter, picture.bounds);
    if (picture.tint.isValid()) {
        // Keeps the alpha of what is already painted, so the tint colours the drawing and leaves
        // the empty pixels empty.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(image.rect(), picture.tint);
    }
    return image;
}

/// The rows that have paint on them, with an empty one on either side for smooth edges.
QRect PaintedArea(const QImage& image) {
    const QByteArray nothing(image.bytesPerLine(), 0);
    const auto isEmpty = [&](int y) { return std::memcmp(image.scanLine(y), nothing.data(), nothing.size()) == 0; };
    // With paint on rows 20 to 59 of 100, the area becomes rows 19 to 60. Both loops stop at one
    // row, so a blank image still gives an area that a texture can be made from.
    QRect area = image.rect();
    while (area.height() > 1 && isEmpty(area.top()))
        area.adjust(0, 1, 0, 0);
    while (area.height() > 1 && isEmpty(area.bottom()))
        area.adjust(0, 0, 0, -1);
    return area.adjusted(0, -1, 0, 1) & image.rect();
}

// The references point into the orders and paintings that `FillOrders` holds until delivery.
struct Job {
    const ArtCache::Picture& picture;
    ArtCache::Painting& painting;
    QImage image;
};

/// A renderer can serve only one thread at a time, so its jobs stay together.
using Jobs = std::map<std::shared_ptr<QSvgRenderer>, std::vector<Job>>;

void PaintSideBySide(Jobs& jobs) {
    // Counts renderers, not jobs. The tasks refer to this latch and to `jobs`, so the function
    // must not return before the last of them is done.
    std::latch done(std::ssize(jobs));
    for (auto& entry : jobs) {
        QThreadPool::globalInstance()->start([&entry, &done] {
            for (Job& job : entry.second) {
                const QImage whole = Paint(*entry.first, job.picture);
                job.painting.area = PaintedArea(whole);
                job.image = job.painting.area == whole.rect() ? whole : whole.copy(job.painting.area);
            }
            done.count_down();
        });
    }
    done.wait();
}

} // namespace

ArtCache::ArtCache() : renderers_(kDrawingsKept) {}

ArtCache::~ArtCache() = default;

QSizeF ArtCache::SizeOf(const QUrl& source) {
    if (const auto renderer = RendererOf(source); renderer->isValid())
        return renderer->viewBoxF().size();
    // A cached failure would keep the drawing empty even after its file appears.
    renderers_.remove(source); // Its bundle may arrive later.
    return {0, 0};
}

void ArtCache::FillOrders(QQuickWindow& window) {
    const auto orders = TakeDueOrders();
    if (orders.empty())
        return;
    // Without this the map would gain an entry for each size and tint ever shown.
    std::erase_if(paintings_, [](const auto& entry) { return entry.second.expired(); });

    Jobs jobs;
    std::vector<std::shared_ptr<Painting>> paintings;
    for (const auto& order : orders) {
        auto& slot = paintings_[KeyOf(order->picture)];
        // This list keeps new paintings alive until they are delivered, as the map's slots are
        // weak. A second order for the same picture in this round finds the slot filled and adds
        // no job.
        auto& painting = paintings.emplace_back(slot.lock());
        if (!painting) {
            slot = painting = std::make_shared<Painting>();
            jobs[RendererOf(order->picture.source)].push_back({order->picture, *painting});
        }
    }
    PaintSideBySide(jobs);
    for (const auto& [renderer, finished] : jobs) {
        for (const Job& job : finished)
            job.painting.texture.reset(window.createTextureFromImage(job.image));
    }
    for (std::size_t i = 0; i < orders.size(); ++i)
        orders[i]->deliver(paintings[i]);
}

std::vector<std::shared_ptr<ArtCache::Order>> ArtCache::TakeDueOrders() {
    std::vector<std::shared_ptr<Order>> due;
    // The list is emptied first, so orders that are not yet due can go back into it. Cancelled
    // ones fail to lock and drop out.
    for (const auto& placed : std::exchange(orders_, {})) {
        if (auto order = placed.lock())
            order->isDue() ? due.push_back(std::move(order)) : orders_.push_back(placed);
    }
    return due;
}

std::shared_ptr<QSvgRenderer> ArtCache::RendererOf(const QUrl& source) {
    if (!renderers_.contains(source)) {
        const QString path = QQmlFile::urlToLocalFileOrQrc(source);
        renderers_.insert(source, new std::shared_ptr(std::make_shared<QSvgRenderer>(path)));
    }
    // Returns a shared pointer by value, so a renderer pushed out of the cache in mid-round lives
    // until its jobs are done.
    return *renderers_[source];
}

} // namespace engine
