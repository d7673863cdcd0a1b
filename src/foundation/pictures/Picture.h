#pragma once

#include "platform/rx/Subject.h"

#include <QHash>
#include <QImage>
#include <QUrl>
#include <functional>
#include <memory>

namespace Vantrel {

class IPictureLoader;

enum class PictureType { Avatar = 0, Gallery = 1, Thumbnail = 2 };

/// An image with its address, which tells its listeners when the image changes. A relative address names a resource.
class Picture : public std::enable_shared_from_this<Picture> {
public:
    Picture(QImage texture, PictureType type, QUrl uri);
    Picture(QImage texture, QUrl uri) : Picture(std::move(texture), PictureType::Avatar, std::move(uri)) {}
    /// An avatar without image yet, which `loader` is asked for at once.
    static std::shared_ptr<Picture> Load(const QUrl& uri, IPictureLoader& loader);

    /// Null while there is none.
    const QImage& PicTexture() const { return texture_; }
    const QUrl& PicUri() const { return uri_; }
    PictureType PicType() const { return type_; }
    /// The address fully encoded when it is absolute; a resource's name as it was written.
    QString URIAsString() const;
    rx::Observable<QImage> PictureUpdated() const { return updated_; }

    /// Takes the new address and asks `loader` for its image.
    void UpdateUri(const QUrl& uri, IPictureLoader& loader);
    void UpdatePicture(const QUrl& uri, const QImage& texture);
    void UpdateCache(const QImage& texture);

    /// Pictures are the same picture when they have the same address.
    bool operator==(const Picture& other) const { return uri_ == other.uri_; }

private:
    QImage texture_;
    PictureType type_;
    QUrl uri_;
    rx::Subject<QImage> updated_;
};

inline size_t qHash(const Picture& picture, size_t seed = 0) {
    return qHash(picture.PicUri(), seed);
}

/// Fetches the images of pictures, one at a time. With `enqueue`, a picture waits until the loader is next started.
class IPictureLoader {
public:
    using Callback = std::function<void(const std::shared_ptr<Picture>&)>;

    virtual ~IPictureLoader() = default;

    virtual void LoadPicture(const QUrl& path, PictureType type, Callback callback, bool enqueue) = 0;
    virtual void LoadPicture(std::shared_ptr<Picture> picture, bool enqueue) = 0;
    /// These two undo each other. A file in the data folder is written starting with that folder's name.
    virtual QUrl GetPathRelativeToStorage(const QUrl& absoluteUri) const = 0;
    virtual QUrl GetAbsolutePathFromStorage(const QUrl& relativeUri) const = 0;
};

} // namespace Vantrel
