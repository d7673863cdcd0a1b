/*
 * When the popup's node is created, puts the current flavour's application name into the
 * description as its one replacement, so the text itself need not contain the name.
 */
#include "core/variants/Flavours.h"
#include "foundation/localization/LocalizedTextItem.h"

namespace Zorbel {

/// Names the application in a popup's explanation.
class PermissionPopupPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Vantrel::LocalizedTextItem*, description)

    void Created() override { description()->SetReplacements({flavours_->Flavour().applicationName}); }

    engine::Injected<GlobalFlavourProvider> flavours_{this};
};
ZORBEL_QML_TYPE(PermissionPopupPresenter);

} // namespace Zorbel

#include "PermissionPopupPresenter.moc"
