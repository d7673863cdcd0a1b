#pragma once

#include "platform/data/Enum.h"

namespace Zorbel {

DATA_ENUM(ZorbelFavoriteColor, Yellow, Green, Cyan, Blue, Purple, Pink, Red, Orange);

/// The word under which the colour is stored: its name in lower case.
QString ColorWord(ZorbelFavoriteColor color);
/// Yellow for no word and for an unknown one.
ZorbelFavoriteColor ColorFromWord(const std::optional<QString>& word);

} // namespace Zorbel
