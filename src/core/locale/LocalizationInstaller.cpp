/*
 * Gathers the language-dependent bindings in one call: two installers for languages and
 * typography, then the date formatter and the contact links behind their interfaces.
 */
#include "core/locale/LocalizationInstaller.h"

#include "core/locale/ContactLinkProvider.h"
#include "core/locale/LocaleDateTimeFormatter.h"
#include "foundation/localization/Language.h"
#include "foundation/localization/LocalizationInstallers.h"
#include "foundation/preferences/Toggles.h"
#include "platform/di/Container.h"
#include "platform/host/Device.h"
#include "platform/host/Settings.h"

namespace Zorbel {

void LocalizationInstaller(di::Container& container) {
    Vantrel::LanguageInstaller(container);
    Vantrel::TypographyInstaller(container);
    container.Bind<LocaleDateTimeFormatter>().As<ILocaleDateTimeFormatter>();
    // The provider's constructor also takes the flavour toggle and the host settings, neither of
    // which this function binds directly.
    container.Bind<ContactLinkProvider>().As<IContactLinkProvider>();
}

} // namespace Zorbel
