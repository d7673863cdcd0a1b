#pragma once

#include "core/progress/FavoriteColor.h"

#include <QImage>

namespace di {
class Container;
}

namespace Zorbel {

/// The square portrait of a colour's animal.
QImage FavoriteColorPicture(ZorbelFavoriteColor color);

/// For the app, after the SDK and the game progress: from then on every profile has a picture, its photo or else the
/// animal of its favourite colour.
void FavoriteColorLoadingInstaller(di::Container& container);

} // namespace Zorbel
