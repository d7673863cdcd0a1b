/*
 * Holds the values that choose an arch's colours, teeth and trimmings, filled from a map by From.
 */
#pragma once

#include "platform/data/Enum.h"

#include <QColor>
#include <QVariantMap>

namespace Zorbel::Brushing {

DATA_ENUM(ToothStyle, Plain, Buck, Fangs, Pointed);
DATA_ENUM(Headgear, None, Ears, Horns, Crest, Crown);

/// The `look` of a jaw; content/gear/README.md describes its keys.
struct JawSkin {
    QColor gums;
    QColor tongue;
    bool metalGums = false;
    ToothStyle teeth = ToothStyle::Plain;
    // Dealt out tooth by tooth and begun again when they run out.
    std::vector<QColor> braces;
    std::vector<QColor> gems;
    Headgear headgear = Headgear::None;
    QColor headgearColor;

    static JawSkin From(const QVariantMap& look);
};

} // namespace Zorbel::Brushing
