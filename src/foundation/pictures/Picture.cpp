/*
 * Holds a picture's address and image, and announces each new image to its listeners.
 */
#include "foundation/pictures/Picture.h"

namespace Vantrel {

Picture::Picture(QImage texture, PictureType type, QUrl uri)
    : texture_(std::move(texture)), type_(type), uri_(std::move(uri)) {}

std::shared_ptr<Picture> Picture::Load(const QUrl& uri, IPictureLoader& loader) {
    auto picture = std::make_shared<Picture>(QImage(), uri);
    loader.LoadPicture(picture, false);
    return picture;
}

QString Picture::URIAsString() const {
    return uri_.toString(uri_.isRelative() ? QUrl::PrettyDecoded : QUrl::FullyEncoded);
}

void Picture::UpdateUri(const QUrl& uri, IPictureLoader& loader) {
    uri_ = uri;
    // The picture must already be owned by a shared_ptr, or this throws std::bad_weak_ptr. The old
    // image stays until the new one arrives.
    loader.LoadPicture(shared_from_this(), false);
}

void Picture::UpdatePicture(const QUrl& uri, const QImage& texture) {
    uri_ = uri;
    UpdateCache(texture);
}

void Picture::UpdateCache(const QImage& texture) {
    // Stored before it is announced, so a listener that reads PicTexture sees the new image.
    texture_ = texture;
    updated_.OnNext(texture);
}

} // namespace Vantrel
