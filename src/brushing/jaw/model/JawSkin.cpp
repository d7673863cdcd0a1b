/*
 * Reads a skin from a loosely typed map, so that a missing key or an unknown enum name ends in a
 * default and not in a failure.
 */
#include "brushing/jaw/model/JawSkin.h"

namespace Zorbel::Brushing {
namespace {

std::vector<QColor> Colors(const QVariant& names) {
    std::vector<QColor> colors;
    for (const QVariant& name : names.toList())
        colors.emplace_back(name.toString());
    return colors;
}

} // namespace

JawSkin JawSkin::From(const QVariantMap& look) {
    // Missing `braces` or `gems` give empty lists, which AddTrimmings takes as nothing to add.
    return {.gums = look.value("gums", "#FF8FA8").toString(),
            .tongue = look.value("tongue", "#FF5C7C").toString(),
            .metalGums = look["metalGums"].toBool(),
            .teeth = data::EnumFromName<ToothStyle>(look["teeth"].toString()).value_or(ToothStyle::Plain),
            .braces = Colors(look["braces"]),
            .gems = Colors(look["gems"]),
            .headgear = data::EnumFromName<Headgear>(look["headgear"].toString()).value_or(Headgear::None),
            .headgearColor = look.value("headgearColor", "white").toString()};
}

} // namespace Zorbel::Brushing
