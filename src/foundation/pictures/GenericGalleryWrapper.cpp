/*
 * Loads queued pictures one after another in a routine that runs over frames. LoadPicture puts an
 * item in the queue, StartDownload runs DownloadContent unless a run is under way, and that hands
 * the item to the fetch for its type. An avatar is looked for in memory, then among the resources,
 * then in the avatar folder, and is downloaded only after that. The run number tells a stopped
 * routine that the queue is no longer its own.
 */
#include "foundation/pictures/GenericGalleryWrapper.h"

#include "foundation/pictures/BackendPictureURI.h"
#include "foundation/pictures/TextureScaler.h"
#include "platform/engine/web/WebRequests.h"
#include "platform/host/Application.h"
#include "platform/host/Settings.h"

#include <QFile>
#include <QLoggingCategory>

namespace Vantrel {
namespace {

Q_LOGGING_CATEGORY(Console, "zorbel.pictures", QtInfoMsg)

constexpr int kThumbnailDivisor = 5;

QImage LoadLocalFile(const QString& path) {
    qCDebug(Console).noquote() << "Loading from local: " + path;
    QFile file(path);
    // A file that cannot be opened and one that cannot be decoded both end as a null image, and so
    // in the same exception.
    const QImage texture = file.open(QIODevice::ReadOnly) ? QImage::fromData(file.readAll()) : QImage();
    if (texture.isNull())
        throw std::runtime_error("No picture in " + path.toStdString());
    qCDebug(Console).noquote() << "local load avatar filePath = " + path;
    return texture.convertToFormat(QImage::Format_RGB888);
}

/// A gallery picture's address is a file's; its path is read as the file system writes it, spaces and all.
QImage LoadPictureFromLocal(const QUrl& uri) {
    return LoadLocalFile(uri.path(QUrl::FullyDecoded));
}

} // namespace

GenericGalleryWrapper::GenericGalleryWrapper(const host::IApplication& application, const host::Settings& settings,
                                             engine::IWebRequests& web, engine::FrameLoop& loop)
    : dataFolder_(application.DataFolder()), publicDomain_(settings.Get("pictures.domain")),
      backend_(settings.Get("backend.url")), web_(web), loop_(loop), diskCache_(dataFolder_) {}

QUrl GenericGalleryWrapper::GetPathRelativeToStorage(const QUrl& absoluteUri) const {
    if (!absoluteUri.isLocalFile())
        return absoluteUri;
    // The data folder's address has no closing slash, so the reference starts from the folder that holds it.
    QUrl relative;
    relative.setPath(QFileInfo(dataFolder_).dir().relativeFilePath(absoluteUri.toLocalFile()));
    return relative;
}

QUrl GenericGalleryWrapper::GetAbsolutePathFromStorage(const QUrl& relativeUri) const {
    return QUrl::fromLocalFile(dataFolder_).resolved(relativeUri);
}

void GenericGalleryWrapper::LoadPicture(const QUrl& path, PictureType type, Callback callback, bool enqueue) {
    if (!path.isEmpty())
        Enqueue({std::make_shared<Picture>(QImage(), type, path), std::move(callback)}, enqueue);
}

void GenericGalleryWrapper::LoadPicture(std::shared_ptr<Picture> picture, bool enqueue) {
    if (picture && !picture->PicUri().isEmpty())
        Enqueue({std::move(picture), {}}, enqueue);
}

void GenericGalleryWrapper::Enqueue(DownloadQueueObject item, bool enqueue) {
    queue_.push_back(std::move(item));
    // Starting takes in the whole queue, so one call without enqueue also loads the pictures left
    // waiting. While a run is under way, the item is simply reached in its turn.
    if (!enqueue)
        StartDownload();
}

void GenericGalleryWrapper::StartDownload() {
    if (queue_.empty() || isDownloading_)
        return;
    // Suppose run 1 calls back at once, and the callback stops loading and then asks for another
    // picture: the count goes to 2 and then 3. Back here 1 no longer matches, and the subscription
    // of run 3 is kept.
    const int run = ++runs_;
    rx::Subscription fiber = engine::Run(loop_, DownloadContent(run));
    // A callback of the run's first frame may already have stopped it and started another.
    if (run == runs_)
        downloadPicturesFiber_ = std::move(fiber);
}

void GenericGalleryWrapper::StopPicturesLoading() {
    ++runs_;
    downloadPicturesFiber_.Dispose();
    queue_.clear();
    // Reset here because the stopped run will not do it: its number is out of date, and the flag
    // may by then belong to a newer run.
    isDownloading_ = false;
}

void GenericGalleryWrapper::SaveAvatarToLocalFile(const QString& fileName, const QImage& texture) {
    if (diskCache_.Save(fileName, texture))
        qCDebug(Console).noquote() << "local save avatar filePath = " + diskCache_.PathOf(fileName);
}

engine::Routine GenericGalleryWrapper::DownloadContent(int run) {
    isDownloading_ = true;
    while (run == runs_ && !queue_.empty()) {
        // Taken out of the queue before the fetch, since a callback may add to the queue or clear
        // it meanwhile.
        DownloadQueueObject item = std::move(queue_.front());
        queue_.pop_front();
        try {
            switch (item.PicType()) {
            case PictureType::Avatar: co_await FetchAvatar(std::move(item)); break;
            case PictureType::Gallery: co_await FetchGallery(std::move(item)); break;
            case PictureType::Thumbnail: co_await FetchThumbnail(std::move(item)); break;
            default: break;
            }
        } catch (const std::exception& error) {
            qCInfo(Console) << error.what();
        }
    }
    if (run == runs_)
        isDownloading_ = false;
}

engine::Routine GenericGalleryWrapper::FetchAvatar(DownloadQueueObject item) {
    // A copy, because the picture may be given another address while the download is awaited. The
    // file and the entry in memory must stay under the address they were fetched for.
    const QUrl uri = item.uri();
    if (const auto cached = hAvatar_.constFind(uri); cached != hAvatar_.cend()) {
        item.Deliver(*cached);
        co_return;
    }
    if (item.IsResource()) {
        item.Deliver(QImage(QDir::cleanPath(":/" + uri.toString())));
        co_return;
    }
    const BackendPictureURI address(uri);
    // The address /profile_pictures/7/abc.jpg is kept as 7-abc. An address of neither backend form
    // has already thrown above.
    const QString fileName = address.AsCachedPicFileName().Serialize();
    if (!IsInPersistentCache(fileName)) {
        if (!address.MayBeFetched(publicDomain_, backend_))
            throw std::invalid_argument("A public picture is fetched only from the picture host");
        co_await DownloadImage(uri, fileName);
    }
    // A fresh download is read back from its file too, so both ways deliver the same decoded JPEG.
    // If the file could not be written, this throws and nothing enters the memory cache.
    const QImage texture = LoadLocalFile(diskCache_.PathOf(fileName));
    hAvatar_.insert(uri, texture);
    item.Deliver(texture);
}

engine::Routine GenericGalleryWrapper::FetchGallery(DownloadQueueObject item) {
    item.Deliver(LoadPictureFromLocal(item.uri()));
    // Gives up the rest of the frame after each file, so that a long queue of local pictures is
    // spread over many frames.
    co_await engine::NextFrame{};
}

engine::Routine GenericGalleryWrapper::FetchThumbnail(DownloadQueueObject item) {
    QImage texture = LoadPictureFromLocal(item.uri());
    // A picture of 1000 by 750 becomes 200 by 150. A side under 5 pixels divides to 0, which
    // Rescale raises to 1.
    TextureScaler::Rescale(texture, texture.width() / kThumbnailDivisor, texture.height() / kThumbnailDivisor, true);
    item.Deliver(texture);
    co_await engine::NextFrame{};
}

engine::Routine GenericGalleryWrapper::DownloadImage(QUrl uri, QString fileName) {
    // The handlers below write to these two by reference, so they are declared before the
    // subscription and outlive it.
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
    SaveAvatarToLocalFile(fileName, texture);
    co_await engine::NextFrame{};
}

void GenericGalleryWrapper::DownloadQueueObject::Deliver(const QImage& texture) const {
    // The image is set first, so the picture's listeners hear of it before the callback, which
    // then finds it in the picture.
    picture->UpdateCache(texture);
    if (callback)
        callback(picture);
}

} // namespace Vantrel
