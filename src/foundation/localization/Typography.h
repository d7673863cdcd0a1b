#pragma once

#include "foundation/localization/Language.h"
#include "foundation/tables/ScriptableDictionary.h"
#include "platform/data/Fields.h"

namespace Vantrel {

DATA_ENUM(TypographyDefinition, Custom, KidsHeading1, KidsHeading2, KidsHeading3, KidsBody1, KidsBody2, KidsLabel,
          AdultHeading1, AdultHeading2, AdultBody1, AdultBody2, AdultLabel, AdultHeading3);

/// A text style: a family, and a size in design pixels.
struct FontDefinition {
    int size = 0;
    QString font;

    DATA_FIELDS(size, font)
};

using FontTypographyMap = ScriptableDictionary<TypographyDefinition, FontDefinition>;

struct GameFontStyle {
    QString font;
    float sizeFactor = 1;
    float lineSpacing = 1;

    DATA_FIELDS(font, sizeFactor, lineSpacing)
};

/// Pairs each Latin font with the Chinese one that stands in for it.
struct FontsConfig {
    struct Pair {
        GameFontStyle latin;
        GameFontStyle chinese;

        DATA_FIELDS(latin, chinese)
    };

    std::vector<Pair> pairs;

    DATA_FIELDS(pairs)

    /// The counterpart of `currentFont` in the script of `language`; none if it is in that script already.
    std::optional<GameFontStyle> GetFontStyle(const QString& currentFont, Language language) const;
};

} // namespace Vantrel
