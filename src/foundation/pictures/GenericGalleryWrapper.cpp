#include "foundation/pictures/GenericGalleryWrapper.h"

#include "foundation/pictures/BackendPictureURI.h"
#include "foundation/pictures/TextureScaler.h"
#include "platform/engine/web/WebRequests.h"
#include "platform/host/Application.h"

#include <QLoggingCategory>

namespace Vantrel {
namespace {

Q_LOGGING_CATEGORY(Console, "zorbel.pictures", QtInfoMsg)

constexpr int kThumbnailDivisor = 5;

QImage LoadLocalFile(const QString& path) {
    qCDebug(Console).noquote() << "Loading from local: " + path;
    const QImage texture(path);
    if (texture.isNull())
        throw std::runtime_error("No picture in " + path.toStdString());
    qCDebug(Console).noquote() << "local load avatar filePath = " + path;
    return texture;
}

} // namespace

GenericGalleryWrapper::GenericGalleryWrapper(const host::IApplication& application, engine::IWebRequests& web,
                                             engine::FrameLoop& loop)
    : dataFolder_(application.DataFolder()), web_(web), loop_(loop), diskCache_(dataFolder_) {}

void GenericGalleryWrapper::LoadPicture(const QUrl& path, PictureType type, Callback callback, bool enqueue) {
    Enqueue({std::make_shared<Picture>(QImage(), type, path), std::move(callback)}, enqueue);
}

void GenericGalleryWrapper::LoadPicture(std::shared_ptr<Picture> picture, bool enqueue) {
    Enqueue({std::move(picture)}, enqueue);
}

QUrl GenericGalleryWrapper::GetPathRelativeToStorage(const QUrl& absoluteUri) const {
    if (!absoluteUri.isLocalFile())
        return absoluteUri;
    QUrl relative;
    relative.setPath(QFileInfo(dataFolder_).dir().relativeFilePath(absoluteUri.toLocalFile()));
    return relative;
}

QUrl GenericGalleryWrapper::GetAbsolutePathFromStorage(const QUrl& relativeUri) const {
    return QUrl::fromLocalFile(dataFolder_).resolved(relativeUri);
}

void GenericGalleryWrapper::Enqueue(DownloadQueueObject item, bool wait) {
    if (item.picture->PicUri().isEmpty())
        return;
    queue_.push_back(std::move(item));
    if (!wait)
        StartDownload();
}

void GenericGalleryWrapper::StartDownload() {
    if (!queue_.empty() && !isDownloading_)
        routine_.Add(engine::Run(loop_, DownloadContent()));
}

void GenericGalleryWrapper::StopPicturesLoading() {
    routine_.Clear();
    queue_.clear();
    isDownloading_ = false;
}

engine::Routine GenericGalleryWrapper::DownloadContent() {
    isDownloading_ = true;
    while (!queue_.empty()) {
        const DownloadQueueObject item = std::move(queue_.front());
        queue_.pop_front();
        try {
            if (item.picture->PicType() == PictureType::Avatar)
                co_await FetchAvatar(item);
            else
                co_await FetchLocal(item);
        } catch (const std::exception& error) {
            qCInfo(Console) << error.what();
        }
    }
    isDownloading_ = false;
}

engine::Routine GenericGalleryWrapper::FetchAvatar(DownloadQueueObject item) {
    const QUrl uri = item.picture->PicUri();
    if (uri.isRelative()) {
        item.Deliver(QImage(":/" + uri.path()));
        co_return;
    }
    if (!memoryCache_.contains(uri)) {
        const QString fileName = BackendPictureURI(uri).AsCachedPicFileName().Serialize();
        if (!diskCache_.Contains(fileName))
            co_await DownloadImage(uri, fileName);
        memoryCache_.insert(uri, LoadLocalFile(diskCache_.PathOf(fileName)));
    }
    item.Deliver(memoryCache_.value(uri));
}

engine::Routine GenericGalleryWrapper::FetchLocal(DownloadQueueObject item) {
    QImage texture = LoadLocalFile(item.picture->PicUri().path(QUrl::FullyDecoded));
    if (item.picture->PicType() == PictureType::Thumbnail)
        TextureScaler::Rescale(texture, texture.width() / kThumbnailDivisor, texture.height() / kThumbnailDivisor,
                               true);
    item.Deliver(texture);
    co_await engine::NextFrame{};
}

engine::Routine GenericGalleryWrapper::DownloadImage(QUrl uri, QString fileName) {
    QImage texture;
    QString problem = "the reply is not a picture";
    const rx::Subscription request =
        web_.Send({.url = uri})
            .Subscribe(
                [&](const engine::WebResponse& response) {
                    if (response.IsError())
                        problem = "HTTP " + QString::number(response.status);
                    else
                        texture.loadFromData(response.body);
                },
                [&](const rx::Error& error) { problem = QString::fromStdString(rx::Describe(error)); });
    while (request.IsActive())
        co_await engine::NextFrame{};

    // The query of a private address is its signature.
    const QString address = uri.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    if (texture.isNull())
        throw std::runtime_error(QString("Download for " + address + "failed because " + problem).toStdString());
    qCDebug(Console).noquote() << "Downloaded from " + address;
    if (diskCache_.Save(fileName, texture))
        qCDebug(Console).noquote() << "local save avatar filePath = " + diskCache_.PathOf(fileName);
    co_await engine::NextFrame{};
}

void GenericGalleryWrapper::DownloadQueueObject::Deliver(const QImage& texture) const {
    picture->UpdateCache(texture);
    if (callback)
        callback(picture);
}

} // namespace Vantrel
