#include "core/variants/Flavours.h"
#include "platform/engine/nodes/Node.h"

namespace Zorbel {

/// Tells a blueprint the name and the logo of the present flavour.
class FlavourLogoPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, applicationName)
    ZORBEL_PROPERTY(QUrl, picture)

    void Created() override {
        applicationName.Set(flavours_->Flavour().applicationName);
        picture.Set(QUrl(flavours_->Flavour().logo));
    }

    engine::Injected<GlobalFlavourProvider> flavours_{this};
};
ZORBEL_QML_TYPE(FlavourLogoPresenter);

} // namespace Zorbel

#include "FlavourLogoPresenter.moc"
