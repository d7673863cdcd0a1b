/*
 * Supplies the parts of the language provider that need no storage: labels, filled-in texts and
 * stepping through the languages. They rest on the virtual methods, so an implementation supplies
 * just the current language, the lookups and the change itself.
 */
#include "foundation/localization/Language.h"

#include "foundation/text/Format.h"

namespace Vantrel {

QString LanguageLabel(Language language) {
    switch (language) {
    case Language::FRA: return "FR";
    case Language::ENG: return "EN";
    case Language::SPA: return "ES";
    case Language::CHI: return "ZH";
    case Language::RUS: return "RU";
    case Language::NONE: break;
    }
    return "??";
}

QString ICurrentLanguageProvider::Translate(const QString& id, const QVariantList& replacements) const {
    return Format(GetTranslation(id), QVariant(replacements).toStringList());
}

QString ICurrentLanguageProvider::CurrentLabel() const {
    return LanguageLabel(CurrentLanguage().Value());
}

bool ICurrentLanguageProvider::MightNeedCustomSize() const {
    return CurrentLanguage().Value() == Language::CHI;
}

void ICurrentLanguageProvider::SetNextLanguage() {
    const auto languages = SupportedLanguages();
    // The first language after the current one in enum order, wrapping at the end: `RUS` leads to
    // `FRA`, and so does `NONE`, which sorts before them all.
    const auto next = std::ranges::upper_bound(languages, CurrentLanguage().Value());
    SetLanguage(next == languages.end() ? languages.front() : *next);
}

void ICurrentLanguageProvider::SetPreviousLanguage() {
    const auto languages = SupportedLanguages();
    // The mirror image: `CHI` leads back to `SPA`, and `FRA` wraps to `RUS`.
    const auto current = std::ranges::lower_bound(languages, CurrentLanguage().Value());
    SetLanguage(current == languages.begin() ? languages.back() : *std::prev(current));
}

std::vector<Language> ICurrentLanguageProvider::SupportedLanguages() {
    auto languages = data::EnumValues<Language>();
    // `NONE` asks `SetLanguage` to choose anew, so it must not turn up as a step.
    std::erase(languages, Language::NONE);
    return languages;
}

QString ICurrentLanguageProvider::NativeName(Language language) {
    return "global/languages/" + LanguageLabel(language);
}

} // namespace Vantrel
