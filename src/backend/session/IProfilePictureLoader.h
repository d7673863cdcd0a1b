#pragma once

#include "platform/rx/Observable.h"

#include <QImage>
#include <optional>

namespace Vantrel {

class IProfile;

class IProfilePictureLoader {
public:
    virtual ~IProfilePictureLoader() = default;

    /// A stream of the one picture, or of why it cannot be had. No stream for a profile without a picture address.
    virtual std::optional<rx::Observable<QImage>> LoadPicture(IProfile& targetProfile) = 0;
};

} // namespace Vantrel
