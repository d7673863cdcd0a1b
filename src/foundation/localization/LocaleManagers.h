#pragma once

#include "foundation/localization/Language.h"

namespace host {
class IDevice;
}

namespace Vantrel {

class IPersistentKeyValueStorage;
class LocalizationAudioTable;
class LocalizationTextTable;

/// What holds when neither the player nor the device has a say.
struct LocalizationConfig {
    Language defaultLanguage = Language::ENG;
    QString defaultCountry = "US";
};

DATA_ENUM(Region, UNSUPPORTED, US, GB, FR, CN, RU, AU, IN, NZ);

/// The device's language and the player's country, in the game's own terms.
class SystemLocaleInfoProvider {
public:
    using Region = Vantrel::Region;

    SystemLocaleInfoProvider(const ICurrentCountryProvider& countryProvider, const host::IDevice& device)
        : countryProvider_(countryProvider), device_(device) {}

    /// English for any language that the game does not speak.
    Language GetSystemLanguage() const;
    QString GetSystemRegion() const;
    Region GetSystemRegionEnum() const;

private:
    const ICurrentCountryProvider& countryProvider_;
    const host::IDevice& device_;
};

/// Chooses the language at start, and saves it only once the player has chosen.
class LanguageManager : public ICurrentLanguageProvider {
public:
    LanguageManager(const SystemLocaleInfoProvider& system, const LocalizationConfig& config,
                    const LocalizationTextTable& texts, const LocalizationAudioTable& voices,
                    IPersistentKeyValueStorage& storage);

    const rx::ReadOnlyReactiveProperty<Language>& CurrentLanguage() const override { return currentLanguage_; }
    void SetLanguage(Language language) override;
    QString GetTranslation(const QString& id) const override;
    engine::AudioClipReference GetAudioClip(const QString& id) const override;

private:
    Language StartLanguage() const;

    const SystemLocaleInfoProvider& system_;
    const LocalizationConfig& config_;
    const LocalizationTextTable& texts_;
    const LocalizationAudioTable& voices_;
    IPersistentKeyValueStorage& storage_;
    rx::ReactiveProperty<Language> currentLanguage_;
};

/// Chooses the country at start, and saves each later change.
class CountryManager : public ICurrentCountryProvider {
public:
    CountryManager(const LocalizationConfig& config, IPersistentKeyValueStorage& storage, const host::IDevice& device);

    const rx::ReadOnlyReactiveProperty<QString>& CurrentCountry() const override { return currentCountry_; }
    void ChangeCountry(const std::optional<QString>& country) override;

private:
    QString StartCountry() const;

    const LocalizationConfig& config_;
    IPersistentKeyValueStorage& storage_;
    const host::IDevice& device_;
    rx::ReactiveProperty<QString> currentCountry_;
};

} // namespace Vantrel
