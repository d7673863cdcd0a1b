/*
 * Keeps the colour as the one source: a click only sets the colour, and the chosen word follows
 * from it.
 */
#include "ui/colors/FavoriteColorInput.h"

namespace Zorbel {

ZORBEL_QML_TYPE(FavoriteColorInput);

void FavoriteColorInput::Created() {
    Follow(chosen, currentColor_.Select([](ZorbelFavoriteColor color) { return ColorWord(color); }));
    On(&FavoriteColorInput::colorClicked, [this](const QString& word) { currentColor_.Set(ColorFromWord(word)); });
}

} // namespace Zorbel
