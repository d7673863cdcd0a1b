#pragma once

#include "foundation/localization/LocalizedItem.h"
#include "foundation/localization/Typography.h"

namespace Vantrel {

/// A translation on the screen. Blueprints use it through LocalizedTextItem.qml, which supplies the label.
class LocalizedTextItem : public LocalizedText {
    Q_OBJECT
    /// The name of a `TypographyDefinition`.
    ZORBEL_PROPERTY(QString, typography, "Custom")
    /// What the typography stands for: 0 and empty for "Custom".
    ZORBEL_PROPERTY(int, typographySize)
    ZORBEL_PROPERTY(QString, typographyFont)
    ZORBEL_PROPERTY(qreal, customLineSpace, 1.1)
    ZORBEL_PROPERTY(bool, ignoreChineseCustomLayout)
    ZORBEL_PROPERTY(bool, needsCustomLayout)
    ZORBEL_PROPERTY(QQuickItem*, label)

protected:
    void Created() override;
    void UpdateItemTranslation() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void ApplyTypography();
    void SizeLabel();

    engine::Injected<FontTypographyMap> typographyMap_{this};
};

} // namespace Vantrel
