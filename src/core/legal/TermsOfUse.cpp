/*
 * Turns a click on either legal button into a page opened by the host's launcher. The presenter's
 * signals call the controller, which asks the link provider for an address and passes it straight
 * on. The provider holds no addresses itself: it picks a translation key, by build flavour and,
 * for the privacy policy alone, also by system region.
 */
#include "core/legal/TermsOfUse.h"

#include "foundation/localization/Language.h"
#include "foundation/localization/LocaleManagers.h"
#include "foundation/preferences/Toggles.h"
#include "platform/engine/nodes/Node.h"
#include "platform/host/Links.h"

namespace Zorbel {

class TermsOfUseAndPrivacyPolicyController final : public ITermsOfUseAndPrivacyPolicyController {
public:
    TermsOfUseAndPrivacyPolicyController(TermsOfUseAndPrivacyPolicyLinkProvider& links, host::ILauncher& launcher)
        : links_(links), launcher_(launcher) {}

    // The link is asked for at each click and not kept from construction.
    void OpenTermsOfUsePage() override { launcher_.OpenUrl(links_.TermsOfUseLink()); }
    void OpenPrivacyPolicyPage() override { launcher_.OpenUrl(links_.PrivacyPolicyLink()); }

private:
    TermsOfUseAndPrivacyPolicyLinkProvider& links_;
    host::ILauncher& launcher_;
};

class TermsOfUseAndPrivacyPolicyPresenter : public engine::Node {
    Q_OBJECT
    using Self = TermsOfUseAndPrivacyPolicyPresenter;

Q_SIGNALS:
    void termsOfUseClicked();
    void privacyPolicyClicked();

private:
    void Start() override {
        On(&Self::termsOfUseClicked, [this] { controller_->OpenTermsOfUsePage(); });
        On(&Self::privacyPolicyClicked, [this] { controller_->OpenPrivacyPolicyPage(); });
    }

    engine::Injected<ITermsOfUseAndPrivacyPolicyController> controller_{this};
};

ZORBEL_QML_TYPE(TermsOfUseAndPrivacyPolicyPresenter);

QString TermsOfUseAndPrivacyPolicyLinkProvider::TermsOfUseLink() const {
    return language_.GetTranslation(flavour_.IsChinaBuild() ? "global/china_terms_url" : "Onboarding_Terms_Url");
}

QString TermsOfUseAndPrivacyPolicyLinkProvider::PrivacyPolicyLink() const {
    // The flavour is tested before the region, so a China build gets its own policy even when the
    // system region is AU or NZ.
    if (flavour_.IsChinaBuild())
        return language_.GetTranslation("global/china_policy_url");
    const Vantrel::Region region = locale_.GetSystemRegionEnum();
    const bool australasia = region == Vantrel::Region::AU || region == Vantrel::Region::NZ;
    return language_.GetTranslation(australasia ? "AU_NZ_Onboarding_Policy_Url" : "Onboarding_Policy_Url");
}

void TermsOfUseInstaller(di::Container& container) {
    // Bound as its concrete type, since that is what the controller's constructor takes.
    container.Bind<TermsOfUseAndPrivacyPolicyLinkProvider>();
    container.Bind<TermsOfUseAndPrivacyPolicyController>().As<ITermsOfUseAndPrivacyPolicyController>();
}

} // namespace Zorbel

#include "TermsOfUse.moc"
