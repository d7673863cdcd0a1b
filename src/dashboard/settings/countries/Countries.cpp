/*
 * Builds the list of countries offered in the settings: codes come from Qt's locales, names from
 * the translations, and the result is sorted by name. In a China build three codes are left out
 * before the sort.
 */
#include "dashboard/settings/countries/Countries.h"

#include "foundation/localization/Language.h"
#include "foundation/localization/LocalizationTable.h"

#include <QCollator>
#include <algorithm>
#include <set>

namespace Zorbel::Dashboard {
namespace {

bool IsChinaHappyThisIsACountry(const QString& code) {
    return code != "TW" && code != "HK" && code != "MO";
}

// A set, since several locales can share a territory: en_CA and fr_CA both give "CA", which is
// kept once.
std::set<QString> CountryCodes() {
    std::set<QString> codes;
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        // Parts of the world, such as Latin America, have three digits.
        if (const QString code = QLocale::territoryToCode(locale.territory()); code.size() == 2)
            codes.insert(code);
    }
    return codes;
}

} // namespace

QString CountryName(const QString& code, const Vantrel::ICurrentLanguageProvider& languages) {
    const QString name = languages.GetTranslation("country/" + code);
    return name == Vantrel::LocalizationTextTable::kInvalidId ? code : name;
}

std::vector<CountryDefinition> ListCountries(const Vantrel::ICurrentLanguageProvider& languages, const QLocale& culture,
                                             bool isChinaBuild) {
    std::vector<CountryDefinition> countries;
    for (const QString& code : CountryCodes()) {
        if (!isChinaBuild || IsChinaHappyThisIsACountry(code))
            countries.push_back({code, CountryName(code, languages)});
    }
    // QCollator compares as the culture does; plain QString order goes by code units and would put
    // "É" after "Z".
    std::ranges::sort(countries, QCollator(culture), &CountryDefinition::name);
    return countries;
}

} // namespace Zorbel::Dashboard
