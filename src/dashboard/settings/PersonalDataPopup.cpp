#include "backend/session/IAccountFacade.h"
#include "platform/engine/nodes/Node.h"

namespace Zorbel::Dashboard {

/// The part of a popup that says where the personal data will be sent.
class PersonalDataPopup : public engine::Node {
    Q_OBJECT
    /// Empty when the account has none.
    ZORBEL_PROPERTY(QString, email)

    void Created() override { email.Set(account_->Email()); }

    engine::Injected<Vantrel::IAccountFacade> account_{this};
};
ZORBEL_QML_TYPE(PersonalDataPopup);

} // namespace Zorbel::Dashboard

#include "PersonalDataPopup.moc"
