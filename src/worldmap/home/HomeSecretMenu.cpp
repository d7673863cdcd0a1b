/*
 * Opens the developer menu from home for accounts that the gate accepts by e-mail or phone number.
 * The first toggle builds the menu and logs it; later ones only flip its visibility.
 */
#include "backend/session/IAccountFacade.h"
#include "devtools/menu/SecretMenuButtonTrigger.h"
#include "devtools/menu/SecretMenuGate.h"
#include "devtools/options/HomeOptions.h"
#include "worldmap/home/HomeAnalyticsEvent.h"

namespace Zorbel::Home {

/// Home's hidden button. It makes the menu under `menuParent` at first use, and from then on shows and hides it.
class HomeSecretMenuTrigger : public DevTools::SecretMenuButtonTrigger {
    Q_OBJECT
    ZORBEL_PROPERTY(QQuickItem*, menuParent)

    bool IsUserAuthorized(const DevTools::SecretMenuGate& gate) const override {
        return gate.IsUserAuthorized(account_->Email(), account_->PhoneNumber());
    }

    void ToggleSecretMenu() override {
        // The pointer turns null if the menu is destroyed, and the next toggle then builds a new
        // one.
        if (menu_)
            return menu_->setVisible(!menu_->isVisible());
        menu_ = &Instantiate("devtools/menu/SecretMenu.qml", menuParent(), [this](di::Container& menu) {
            // Bound in the menu's own container, so that the menu can reach the trigger that
            // opened it.
            menu.BindInstance<ISecretMenuTrigger>(*this);
            DevTools::HomeSecretMenuInstaller(menu);
        });
        analytics_->LogEvent(HomeAnalyticsEvent::ScreenEngagement_GoToSecretMenu);
    }

    engine::Injected<Vantrel::IAccountFacade> account_{this};
    engine::Injected<HomeEventLogger> analytics_{this};
    QPointer<Node> menu_;
};

ZORBEL_QML_TYPE(HomeSecretMenuTrigger);

} // namespace Zorbel::Home

#include "HomeSecretMenu.moc"
