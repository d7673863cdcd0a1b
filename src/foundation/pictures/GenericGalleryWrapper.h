#pragma once

#include "foundation/pictures/AvatarCache.h"
#include "foundation/pictures/Picture.h"
#include "platform/engine/nodes/Routine.h"

#include <QHash>
#include <QStringList>
#include <deque>

namespace engine {
class IWebRequests;
}
namespace host {
class IApplication;
class Settings;
} // namespace host

namespace Vantrel {

/// Works through a queue of pictures, one at a time and over frames: avatars from memory, the resources, the avatar
/// folder or the network, and gallery pictures and thumbnails from local files. One that fails is logged and gets no
/// callback; the rest go on. It belongs to no scene, and so lives on while they change.
///
/// Saving to and reading from the device's gallery is left to the platform, which derives from this.
class GenericGalleryWrapper : public IPictureLoader {
public:
    /// A public avatar is fetched only from the host of the setting `pictures.domain` or one of its subdomains.
    GenericGalleryWrapper(const host::IApplication& application, const host::Settings& settings,
                          engine::IWebRequests& web, engine::FrameLoop& loop);

    QUrl GetPathRelativeToStorage(const QUrl& absoluteUri) const override;
    QUrl GetAbsolutePathFromStorage(const QUrl& relativeUri) const override;

    /// Each gives where the picture was saved.
    virtual QString SaveImageToGallery(const QImage& texture) = 0;
    virtual QString SaveImageToGallery(const QByteArray& bytes) = 0;
    virtual QString SaveThumbmailsToGallery(const QImage& texture, int index) = 0;
    virtual QStringList GetAllGalleryImagePaths(const QString& searchPattern) = 0;
    virtual void RemoveImage(const QString& imageName) = 0;

    /// An empty address is ignored.
    void LoadPicture(const QUrl& path, PictureType type, Callback callback, bool enqueue) override;
    void LoadPicture(std::shared_ptr<Picture> picture, bool enqueue) override;

    /// Works through what was queued, unless that is already under way.
    virtual void StartDownload();
    /// Drops the queue and the fetch under way.
    virtual void StopPicturesLoading();
    bool IsDownloading() const { return isDownloading_; }

    bool IsInMemoryCache(const QUrl& uri) const { return hAvatar_.contains(uri); }
    bool IsInPersistentCache(const QString& fileName) const { return diskCache_.Contains(fileName); }
    QString GetPersistentCacheFolder() const { return diskCache_.Folder(); }
    void ClearPersistentCache() { diskCache_.Clear(); }
    /// Keeps an existing file as it is.
    void SaveAvatarToLocalFile(const QString& fileName, const QImage& texture);

private:
    struct DownloadQueueObject {
        std::shared_ptr<Picture> picture;
        Callback callback;

        PictureType PicType() const { return picture->PicType(); }
        const QUrl& uri() const { return picture->PicUri(); }
        /// A relative address names one of the program's resources.
        bool IsResource() const { return uri().isRelative(); }
        void Deliver(const QImage& texture) const;
    };

    void Enqueue(DownloadQueueObject item, bool enqueue);
    engine::Routine DownloadContent(int run);
    engine::Routine FetchAvatar(DownloadQueueObject item);
    engine::Routine FetchGallery(DownloadQueueObject item);
    engine::Routine FetchThumbnail(DownloadQueueObject item);
    engine::Routine DownloadImage(QUrl uri, QString fileName);

    QString dataFolder_;
    QString publicDomain_;
    QUrl backend_;
    engine::IWebRequests& web_;
    engine::FrameLoop& loop_;
    AvatarCache diskCache_;
    QHash<QUrl, QImage> hAvatar_;
    std::deque<DownloadQueueObject> queue_;
    bool isDownloading_ = false;
    /// Counts the runs of the routine, so that one stopped from inside a callback takes nothing more from the queue.
    int runs_ = 0;
    rx::Subscription downloadPicturesFiber_;
};

} // namespace Vantrel
