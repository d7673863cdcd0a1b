#pragma once

#include "platform/data/Enum.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/rx/ReactiveProperty.h"

#include <QVariantList>

namespace Vantrel {

DATA_ENUM(Language, NONE, FRA, ENG, SPA, CHI, RUS);

/// "FR", "EN", "ES", "ZH" or "RU"; "??" for `NONE`.
QString LanguageLabel(Language language);

/// The language the game speaks, and its texts and voices.
class ICurrentLanguageProvider {
public:
    virtual ~ICurrentLanguageProvider() = default;

    virtual const rx::ReadOnlyReactiveProperty<Language>& CurrentLanguage() const = 0;
    /// `NONE` chooses anew, as at start: the saved language, else the device's, else the default.
    virtual void SetLanguage(Language language) = 0;
    /// A miss gives a marker text such as "INVALID_ID".
    virtual QString GetTranslation(const QString& id) const = 0;
    /// Unset if the text has no voice.
    virtual engine::AudioClipReference GetAudioClip(const QString& id) const = 0;

    /// The translation with {0}, {1}... filled in: `Translate("streak/days", {name, 3})`.
    QString Translate(const QString& id, const QVariantList& replacements) const;

    QString CurrentLabel() const;
    bool MightNeedCustomSize() const;
    void SetNextLanguage();
    void SetPreviousLanguage();

    static std::vector<Language> SupportedLanguages();
    /// The id of the text that names a language in that language.
    static QString NativeName(Language language);
};

/// The player's country, as a two-letter code.
class ICurrentCountryProvider {
public:
    virtual ~ICurrentCountryProvider() = default;

    virtual const rx::ReadOnlyReactiveProperty<QString>& CurrentCountry() const = 0;
    /// No value chooses anew, as at start: the saved country, else the device's, else the default.
    virtual void ChangeCountry(const std::optional<QString>& country) = 0;
};

} // namespace Vantrel
