#pragma once

#include "foundation/pictures/AvatarCache.h"
#include "foundation/pictures/Picture.h"
#include "platform/engine/nodes/Routine.h"

#include <QHash>
#include <deque>

namespace engine {
class IWebRequests;
}
namespace host {
class IApplication;
}

namespace Vantrel {

/// Works through a queue of pictures: avatars from memory, the resources, the disk cache or the network, and gallery
/// pictures and thumbnails from local files. One that fails is logged and gets no callback; the rest go on.
class GenericGalleryWrapper : public IPictureLoader {
public:
    GenericGalleryWrapper(const host::IApplication& application, engine::IWebRequests& web, engine::FrameLoop& loop);

    void LoadPicture(const QUrl& path, PictureType type, Callback callback, bool enqueue) override;
    void LoadPicture(std::shared_ptr<Picture> picture, bool enqueue) override;
    QUrl GetPathRelativeToStorage(const QUrl& absoluteUri) const override;
    QUrl GetAbsolutePathFromStorage(const QUrl& relativeUri) const override;

    void StartDownload();
    /// Drops the queue and the fetch under way.
    void StopPicturesLoading();
    bool IsDownloading() const { return isDownloading_; }
    AvatarCache& PersistentCache() { return diskCache_; }

private:
    struct DownloadQueueObject {
        std::shared_ptr<Picture> picture;
        Callback callback;

        void Deliver(const QImage& texture) const;
    };

    void Enqueue(DownloadQueueObject item, bool wait);
    engine::Routine DownloadContent();
    engine::Routine FetchAvatar(DownloadQueueObject item);
    engine::Routine FetchLocal(DownloadQueueObject item);
    engine::Routine DownloadImage(QUrl uri, QString fileName);

    QString dataFolder_;
    engine::IWebRequests& web_;
    engine::FrameLoop& loop_;
    AvatarCache diskCache_;
    QHash<QUrl, QImage> memoryCache_;
    std::deque<DownloadQueueObject> queue_;
    bool isDownloading_ = false;
    rx::Lifetime routine_;
};

} // namespace Vantrel
