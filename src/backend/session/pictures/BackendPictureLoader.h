#pragma once

#include <QUrl>

#include "backend/session/IProfilePictureLoader.h"
#include "foundation/pictures/AvatarCache.h"

namespace engine {
class IWebRequests;
}
namespace host {
class IApplication;
class Settings;
} // namespace host

namespace Vantrel {

/// Downloads a profile's picture each time it is asked for. A public one must lie on the host `pictures.domain`
/// or one of its subdomains.
class BackendPictureLoader final : public IProfilePictureLoader {
public:
    BackendPictureLoader(engine::IWebRequests& web, const host::Settings& settings);

    std::optional<rx::Observable<QImage>> LoadPicture(IProfile& targetProfile) override;

private:
    engine::IWebRequests& web_;
    QString publicDomain_;
    QUrl backend_;
};

/// Serves a picture from the avatar folder, and stores there what the wrapped loader delivers.
class BackendPictureCacheLoader final : public IProfilePictureLoader {
public:
    BackendPictureCacheLoader(IProfilePictureLoader& pictureLoader, host::IApplication& application);

    std::optional<rx::Observable<QImage>> LoadPicture(IProfile& targetProfile) override;

private:
    IProfilePictureLoader& pictureLoader_;
    AvatarCache cache_;
};

} // namespace Vantrel
