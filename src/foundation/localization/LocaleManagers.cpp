/*
 * Decides the language and the country at start and keeps later choices in the persistent storage.
 * Both managers try the saved value, then the device's, then the configured default. A change is
 * written first and published once it reads back, so observers do not hear of a choice that the
 * storage did not keep.
 */
#include "foundation/localization/LocaleManagers.h"

#include "foundation/localization/LocalizationTable.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "platform/host/Device.h"

namespace Vantrel {
namespace {

constexpr auto kLanguageKey = "preferredLanguage";
constexpr auto kCountryKey = "preferredCountry";

} // namespace

Language SystemLocaleInfoProvider::GetSystemLanguage() const {
    switch (device_.Locale().language()) {
    case QLocale::Chinese: return Language::CHI;
    case QLocale::French: return Language::FRA;
    case QLocale::Russian: return Language::RUS;
    case QLocale::Spanish: return Language::SPA;
    default: return Language::ENG;
    }
}

QString SystemLocaleInfoProvider::GetSystemRegion() const {
    return countryProvider_.CurrentCountry().Value();
}

Region SystemLocaleInfoProvider::GetSystemRegionEnum() const {
    // A code without an enumerator, such as "DE", becomes `UNSUPPORTED`, while "FR" gives
    // `Region::FR`.
    return data::EnumFromName<Region>(GetSystemRegion()).value_or(Region::UNSUPPORTED);
}

// `StartLanguage` reads the other members, so `currentLanguage_` must stay declared after them:
// C++ initialises members in the order of declaration.
LanguageManager::LanguageManager(const SystemLocaleInfoProvider& system, const LocalizationConfig& config,
                                 const LocalizationTextTable& texts, const LocalizationAudioTable& voices,
                                 IPersistentKeyValueStorage& storage)
    : system_(system), config_(config), texts_(texts), voices_(voices), storage_(storage),
      currentLanguage_(StartLanguage()) {}

void LanguageManager::SetLanguage(Language language) {
    // Choosing anew writes nothing, so a language taken from the device is not recorded as the
    // player's choice.
    if (language == Language::NONE) {
        currentLanguage_.Set(StartLanguage());
    } else if (language != currentLanguage_.Value()) {
        // The game speaks what the phone has kept, so that it speaks the same after a restart.
        storage_.SetString(kLanguageKey, data::EnumName(language));
        if (storage_.GetString(kLanguageKey, {}) == data::EnumName(language))
            currentLanguage_.Set(language);
    }
}

QString LanguageManager::GetTranslation(const QString& id) const {
    return texts_.Get(id, currentLanguage_.Value());
}

engine::AudioClipReference LanguageManager::GetAudioClip(const QString& id) const {
    return voices_.Get(id, currentLanguage_.Value());
}

Language LanguageManager::StartLanguage() const {
    // A missing or unknown name becomes `NONE`, which falls through to the device's language as
    // long as the table has no texts for it.
    const auto saved = data::EnumFromName<Language>(storage_.GetString(kLanguageKey, {}));
    for (const Language candidate : {saved.value_or(Language::NONE), system_.GetSystemLanguage()}) {
        // A saved language whose texts are no longer in the table is passed over too. The default
        // below is returned without this check.
        if (texts_.HasLanguage(candidate))
            return candidate;
    }
    return config_.defaultLanguage;
}

// As with the language, `currentCountry_` is declared last because `StartCountry` needs the
// storage, the device and the configuration.
CountryManager::CountryManager(const LocalizationConfig& config, IPersistentKeyValueStorage& storage,
                               const host::IDevice& device)
    : config_(config), storage_(storage), device_(device), currentCountry_(StartCountry()) {}

void CountryManager::ChangeCountry(const std::optional<QString>& country) {
    // Without a value the saved country still comes first. Unlike `SetLanguage` with `NONE`, a
    // result that differs from the current country is saved as well.
    const QString chosen = country ? *country : StartCountry();
    if (chosen == currentCountry_.Value())
        return;
    storage_.SetString(kCountryKey, chosen);
    if (storage_.GetString(kCountryKey, {}) == chosen)
        currentCountry_.Set(chosen);
}

QString CountryManager::StartCountry() const {
    for (const QString& candidate : {storage_.GetString(kCountryKey, {}), device_.RegionCode()}) {
        // An empty code counts as no answer: with nothing saved and a device that reports "FR",
        // the result is "FR".
        if (!candidate.isEmpty())
            return candidate;
    }
    return config_.defaultCountry;
}

} // namespace Vantrel
