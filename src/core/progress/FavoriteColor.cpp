#include "core/progress/FavoriteColor.h"

namespace Zorbel {

QString ColorWord(ZorbelFavoriteColor color) {
    return data::EnumName(color).toLower();
}

ZorbelFavoriteColor ColorFromWord(const std::optional<QString>& word) {
    // Stored documents may hold these two, spelt just so; they are never written.
    if (word == "lightBlue" || word == "turtoise")
        return ZorbelFavoriteColor::Cyan;
    for (const auto color : data::EnumValues<ZorbelFavoriteColor>()) {
        if (word == ColorWord(color))
            return color;
    }
    return ZorbelFavoriteColor::Yellow;
}

} // namespace Zorbel
