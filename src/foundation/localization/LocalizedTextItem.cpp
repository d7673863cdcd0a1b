/*
 * Shows a translation through a label that is handed in, and passes sizes both ways: a width or
 * height given to the item bounds the label, and the label's implicit size becomes the item's own.
 * The typography name is resolved to a size and a font before the first translation.
 */
#include "foundation/localization/LocalizedTextItem.h"

namespace Vantrel {

ZORBEL_QML_TYPE_AS(LocalizedTextItem, "LocalizedTextItemBase");

void LocalizedTextItem::Created() {
    ApplyTypography();
    On(&LocalizedTextItem::typographyChanged, [this] { ApplyTypography(); });
    LocalizedText::Created();

    // The label must be set by now, as it is used here without a check. `SizeLabel` does check,
    // since `geometryChange` calls it too.
    const auto followLabel = [this] {
        SizeLabel();
        setImplicitSize(label()->implicitWidth(), label()->implicitHeight());
    };
    On(label(), &QQuickItem::implicitWidthChanged, followLabel);
    On(label(), &QQuickItem::implicitHeightChanged, followLabel);
    followLabel();
}

void LocalizedTextItem::UpdateItemTranslation() {
    // Set before the text, so that whatever reacts to the new text finds the layout flag of the
    // same language.
    needsCustomLayout.Set(Languages().MightNeedCustomSize());
    LocalizedText::UpdateItemTranslation();
}

void LocalizedTextItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    LocalizedText::geometryChange(newGeometry, oldGeometry);
    SizeLabel();
}

void LocalizedTextItem::ApplyTypography() {
    const auto definition = data::EnumFromName<TypographyDefinition>(typography());
    if (!definition)
        throw std::invalid_argument("Unknown typography " + typography().toStdString());
    // A valid name without an entry in the map gives size 0 and an empty font; only an unknown
    // name throws.
    const FontDefinition style = typographyMap_->TryGetValue(*definition).value_or(FontDefinition{});
    typographySize.Set(style.size);
    typographyFont.Set(style.font);
}

// The label is bounded only where this item is. Anchoring it would make it shrink to fit its own previous size.
void LocalizedTextItem::SizeLabel() {
    if (!label())
        return;
    // Each axis is judged alone: an item given just a width bounds the label's width and leaves
    // its height free.
    if (widthValid())
        label()->setWidth(width());
    else
        label()->resetWidth();
    if (heightValid())
        label()->setHeight(height());
    else
        label()->resetHeight();
}

} // namespace Vantrel
