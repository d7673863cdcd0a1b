/*
 * Fills two properties for the blueprint and turns the panel's four signals into opened links.
 * Policy and terms share one guarded helper, help comes straight from the translations, and
 * contact depends on region and language. Addresses are looked up when a signal arrives rather
 * than when the handlers are connected, so a change of language in between is followed.
 */
#include "core/locale/ContactLinkProvider.h"
#include "foundation/localization/LocaleManagers.h"
#include "foundation/preferences/Toggles.h"
#include "platform/engine/nodes/Node.h"
#include "platform/host/Application.h"
#include "platform/host/Links.h"

namespace Zorbel {

/// The about panel: the version, and links to the policy, the terms, support and help.
class UIAbout : public engine::Node {
    Q_OBJECT
    /// The application's version, for the blueprint's localized "Version" line.
    ZORBEL_PROPERTY(QString, versionText)
    /// False in China, whose legal pages are others.
    ZORBEL_PROPERTY(bool, hasLegalLinks)

Q_SIGNALS:
    void goPolicy();
    void goTerms();
    void goContact();
    void goHelp();

private:
    void Created() override {
        versionText.Set(application_->Version());
        hasLegalLinks.Set(!flavour_->IsChinaBuild());
        On(&UIAbout::goPolicy, [this] { OpenLegalPage("Onboarding_Policy_Url"); });
        On(&UIAbout::goTerms, [this] { OpenLegalPage("Onboarding_Terms_Url"); });
        On(&UIAbout::goHelp, [this] { launcher_->OpenUrl(languages_->GetTranslation("Onboarding_Help_Url")); });
        // Pairs the system's region with the app's current language, which need not match, and
        // reads both afresh on each signal.
        On(&UIAbout::goContact, [this] {
            launcher_->OpenUrl(
                contact_->GetLink(locale_->GetSystemRegionEnum(), languages_->CurrentLanguage().Value()));
        });
    }

    // Checks the property again on each call, so goPolicy and goTerms open nothing while it is
    // false, whatever the blueprint shows.
    void OpenLegalPage(const QString& linkId) {
        if (hasLegalLinks())
            launcher_->OpenUrl(languages_->GetTranslation(linkId));
    }

    engine::Injected<Vantrel::SystemLocaleInfoProvider> locale_{this};
    engine::Injected<IContactLinkProvider> contact_{this};
    engine::Injected<Vantrel::AppFlavourToggle> flavour_{this};
    engine::Injected<Vantrel::ICurrentLanguageProvider> languages_{this};
    engine::Injected<host::IApplication> application_{this};
    engine::Injected<host::ILauncher> launcher_{this};
};
ZORBEL_QML_TYPE(UIAbout);

} // namespace Zorbel

#include "UIAbout.moc"
