#pragma once

#include <QLocale>
#include <vector>

namespace Vantrel {
class ICurrentLanguageProvider;
}

namespace Zorbel::Dashboard {

struct CountryDefinition {
    QString code; ///< Two letters.
    QString name;
};

/// In the current language; a country that has no name there goes by its code.
QString CountryName(const QString& code, const Vantrel::ICurrentLanguageProvider& languages);

/// The countries of the platform's locales, named in the current language and sorted as `culture` sorts.
std::vector<CountryDefinition> ListCountries(const Vantrel::ICurrentLanguageProvider& languages, const QLocale& culture,
                                             bool isChinaBuild);

} // namespace Zorbel::Dashboard
