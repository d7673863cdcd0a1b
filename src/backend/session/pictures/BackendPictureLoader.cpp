/*
 * Gets profile pictures in two layers that share one interface. The cache loader looks in its
 * folder first and turns to the wrapped loader when no file there decodes; the downloading loader
 * checks the address, sends the request and decodes the reply. Both return nullopt when there is
 * nothing to load, while a failed download reports through the observable.
 */
#include "backend/session/pictures/BackendPictureLoader.h"

#include "backend/transport/http/BackendExceptions.h"
#include "platform/engine/web/WebRequests.h"
#include "platform/host/Application.h"
#include "platform/host/Settings.h"
#include "playerdata/profiles/IProfile.h"

#include <QFile>

namespace Vantrel {
namespace {

QImage Decode(const engine::WebResponse& reply) {
    if (reply.IsError())
        throw HttpException(reply.status);
    // A null image means that the bytes did not decode, so a PNG falls through the JPEG try to the
    // second one.
    for (const char* format : {"JPEG", "PNG"}) {
        if (QImage picture = QImage::fromData(reply.body, format); !picture.isNull())
            return picture;
    }
    throw std::runtime_error("The download is not a picture");
}

} // namespace

// Both settings are read once here; a later change to them does not reach this loader.
BackendPictureLoader::BackendPictureLoader(engine::IWebRequests& web, const host::Settings& settings)
    : web_(web), publicDomain_(settings.Get("pictures.domain")), backend_(settings.Get("backend.url")) {}

std::optional<rx::Observable<QImage>> BackendPictureLoader::LoadPicture(IProfile& targetProfile) {
    const auto& address = targetProfile.PictureURI().Value();
    if (!address)
        return std::nullopt;
    if (!address->MayBeFetched(publicDomain_, backend_))
        return std::nullopt;
    return web_.Send({.url = address->GetUri()}).Select(&Decode);
}

BackendPictureCacheLoader::BackendPictureCacheLoader(IProfilePictureLoader& pictureLoader,
                                                     host::IApplication& application)
    : pictureLoader_(pictureLoader), cache_(application.DataFolder()) {}

std::optional<rx::Observable<QImage>> BackendPictureCacheLoader::LoadPicture(IProfile& targetProfile) {
    const auto& address = targetProfile.PictureURI().Value();
    if (!address)
        return std::nullopt;
    const QString filename = address->AsCachedPicFileName().Serialize();
    if (const QImage cached(cache_.PathOf(filename)); !cached.isNull())
        return rx::Return(cached);
    QFile::remove(cache_.PathOf(filename)); // A file that does not decode would never be replaced.
    const auto download = pictureLoader_.LoadPicture(targetProfile);
    if (!download)
        return std::nullopt;
    // Saves the picture after decoding, so a failed download leaves no file. The lambda holds
    // this, so the loader must outlive the download.
    return download->Do([this, filename](const QImage& picture) { cache_.Save(filename, picture); });
}

} // namespace Vantrel
