#pragma once

#include <QString>

namespace di {
class Container;
}
namespace Vantrel {
class AppFlavourToggle;
class ICurrentLanguageProvider;
class SystemLocaleInfoProvider;
} // namespace Vantrel

namespace Zorbel {

/// The addresses of the legal pages for the flavour, country and language.
class TermsOfUseAndPrivacyPolicyLinkProvider {
public:
    TermsOfUseAndPrivacyPolicyLinkProvider(Vantrel::ICurrentLanguageProvider& language,
                                           Vantrel::AppFlavourToggle& flavour,
                                           Vantrel::SystemLocaleInfoProvider& locale)
        : language_(language), flavour_(flavour), locale_(locale) {}

    QString TermsOfUseLink() const;
    QString PrivacyPolicyLink() const;

private:
    Vantrel::ICurrentLanguageProvider& language_;
    Vantrel::AppFlavourToggle& flavour_;
    Vantrel::SystemLocaleInfoProvider& locale_;
};

/// Opens the legal pages in the browser. A scene may decorate it with analytics of its own.
class ITermsOfUseAndPrivacyPolicyController {
public:
    virtual ~ITermsOfUseAndPrivacyPolicyController() = default;
    virtual void OpenTermsOfUsePage() = 0;
    virtual void OpenPrivacyPolicyPage() = 0;
};

/// Binds both, app-wide. LegalLinks.qml shows the two buttons.
void TermsOfUseInstaller(di::Container& container);

} // namespace Zorbel
