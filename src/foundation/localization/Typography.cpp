/*
 * Searches the pairs in order for the current font on the side opposite to the wanted script,
 * where every language but Chinese counts as Latin; the first match wins.
 */
#include "foundation/localization/Typography.h"

namespace Vantrel {

std::optional<GameFontStyle> FontsConfig::GetFontStyle(const QString& currentFont, Language language) const {
    const bool isChinese = language == Language::CHI;
    for (const auto& [latin, chinese] : pairs) {
        if ((isChinese ? latin : chinese).font == currentFont)
            return isChinese ? chinese : latin;
    }
    return std::nullopt;
}

} // namespace Vantrel
