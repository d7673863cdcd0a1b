/*
 * Registers the localization tables, fonts and locale managers in a container. The texts and
 * voices are exposed as separate types although they live in one loaded object, and the managers
 * take them, the configuration and the storage from the container. The typography styles have an
 * installer of their own.
 */
#include "foundation/localization/LocalizationInstallers.h"

#include "foundation/localization/LocaleManagers.h"
#include "foundation/localization/LocalizationTable.h"
#include "foundation/localization/Typography.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "foundation/tables/TableFile.h"
#include "platform/di/Container.h"
#include "platform/host/Device.h"

#include <QFont>

namespace Vantrel {
namespace {

constexpr auto kTypographyFile = ":/foundation/localization/typography.json";

// `table` selects the member to expose, so one template serves both the texts and the voices.
template <class Table>
void BindTable(di::Container& container, Table LocalizationTables::*table) {
    container.BindFactory<Table>([table](di::Container& c) {
        const auto tables = c.ResolveShared<LocalizationTables>();
        // The result points at one member but shares ownership of the whole `LocalizationTables`,
        // which therefore lives as long as either table is in use.
        return std::shared_ptr<Table>(tables, &(*tables.*table));
    });
}

} // namespace

void LanguageInstaller(di::Container& container) {
    container.BindFactory<LocalizationTables>(
        [](di::Container&) { return std::make_shared<LocalizationTables>(LocalizationTables::Load(":/")); });
    BindTable(container, &LocalizationTables::texts);
    BindTable(container, &LocalizationTables::voices);

    // As a fallback rather than by language, so that a Chinese name also shows in an English sentence.
    const auto fonts = LoadTable<FontsConfig>(kTypographyFile, "fonts");
    // Qt keeps substitutions for the whole application, so they outlast this container.
    for (const auto& [latin, chinese] : fonts.pairs)
        QFont::insertSubstitution(latin.font, chinese.font);
    container.BindValue(fonts);

    container.BindValue(LocalizationConfig{});
    container.Bind<SystemLocaleInfoProvider>();
    container.Bind<LanguageManager>().As<ICurrentLanguageProvider>().Eager();
    container.Bind<CountryManager>().As<ICurrentCountryProvider>().Eager();
}

void TypographyInstaller(di::Container& container) {
    container.BindValue(LoadTable<FontTypographyMap>(kTypographyFile, "styles"));
}

} // namespace Vantrel
