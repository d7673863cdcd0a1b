/*
 * Builds a support address from a base in the settings and a path from one of two tables, both
 * read from the same JSON resource at construction. One flavour skips the tables and uses the
 * shop's contact page.
 */
#include "core/locale/ContactLinkProvider.h"
#include "core/locale/ShopPages.h"

#include "foundation/localization/LocaleManagers.h"
#include "foundation/preferences/Toggles.h"
#include "foundation/tables/TableFile.h"
#include "platform/host/Settings.h"

namespace Zorbel {
namespace {

constexpr auto kPaths = ":/core/locale/contact-links.json";
constexpr auto kDefaultPath = "/contact";

} // namespace

ContactLinkProvider::ContactLinkProvider(const Vantrel::AppFlavourToggle& flavour, const host::Settings& settings)
    : flavour_(flavour), settings_(settings),
      regionLinks_(Vantrel::LoadTable<RegionToContactLinkMap>(kPaths, "regions")),
      languageLinks_(Vantrel::LoadTable<LanguageToContactLinkMap>(kPaths, "languages")) {}

QString ContactLinkProvider::GetLink(Vantrel::Region region, Vantrel::Language language) const {
    if (flavour_.IsPipsoKidsBuild())
        return ShopPageLink(settings_, ShopPage::ContactUs);
    const QString site = settings_.Get("links.support");
    // The region outranks the language: GB with French gives the British page. UNSUPPORTED goes on
    // to the language without a look at the region table.
    if (region != Vantrel::Region::UNSUPPORTED && regionLinks_.ContainsKey(region))
        return site + regionLinks_[region];
    return site + languageLinks_.TryGetValue(language).value_or(kDefaultPath);
}

} // namespace Zorbel
