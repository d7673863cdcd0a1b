/*
 * Offers the supported languages and the countries for choice, in popups or in a dropdown. Each
 * picker keeps its values and their labels in the same order, so the selected index leads back to
 * a value. A popup fills both lists when SetFormsValue is called and gives the choice back through
 * GetFormsValue; the dropdown passes it straight to the language provider.
 */
#include "core/locale/LocaleDateTimeFormatter.h"
#include "dashboard/settings/countries/Countries.h"
#include "foundation/localization/Language.h"
#include "foundation/popups/Popup.h"
#include "foundation/preferences/Toggles.h"
#include "foundation/text/TextBindings.h"
#include "ui/forms/ListSelector.h"

namespace Zorbel::Dashboard {

using Vantrel::ICurrentLanguageProvider;
using Vantrel::Language;

namespace {

/// -1 if it is not there.
template <class T>
int IndexOf(const std::vector<T>& values, const T& value) {
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

/// A popup whose form is a list of values, inside which its blueprint has a `ListSelector`.
template <class T>
class PickerPopup : public Vantrel::EditablePopup<T> {
public:
    // SetFormsValue must have run first, as it sets listSelector_ and values_. The index must lie
    // within the list, or at() throws std::out_of_range.
    T GetFormsValue() const override { return values_.at(listSelector_->SelectedIndex().Value()); }

protected:
    void Offer(std::vector<T> values, const QStringList& labels, const T& current) {
        // The argument is moved from here, so the search below goes through values_. In a China
        // build a current country of "TW" is not listed, and Init gets -1.
        values_ = std::move(values);
        listSelector_ = this->template Find<ListSelector>();
        listSelector_->Init(labels, IndexOf(values_, current));
    }

private:
    std::vector<T> values_;
    ListSelector* listSelector_ = nullptr;
};

} // namespace

class LanguagePickerPopup : public PickerPopup<Language> {
    Q_OBJECT

public:
    void SetFormsValue(const Language& language, const QVariantList&) override {
        const auto languages = ICurrentLanguageProvider::SupportedLanguages();
        QStringList nameIds;
        std::ranges::transform(languages, std::back_inserter(nameIds), ICurrentLanguageProvider::NativeName);
        Offer(languages, nameIds, language);
    }
};
ZORBEL_QML_TYPE_AS(LanguagePickerPopup, "LanguagePickerPopupBase");

class CountryPickerPopup : public PickerPopup<QString> {
    Q_OBJECT

public:
    void SetFormsValue(const QString& countryCode, const QVariantList&) override {
        std::vector<QString> codes;
        QStringList names;
        // One pass fills both lists, so a code and its name share the same index in the order that
        // ListCountries has sorted.
        for (const auto& [code, name] :
             ListCountries(*languages_, formats_->LocaleCulture(), flavour_->IsChinaBuild())) {
            codes.push_back(code);
            names.push_back(name);
        }
        Offer(std::move(codes), names, countryCode);
    }

private:
    engine::Injected<ICurrentLanguageProvider> languages_{this};
    engine::Injected<ILocaleDateTimeFormatter> formats_{this};
    engine::Injected<Vantrel::AppFlavourToggle> flavour_{this};
};
ZORBEL_QML_TYPE_AS(CountryPickerPopup, "CountryPickerPopupBase");

/// Changes the language as soon as another is chosen.
class LanguageSelectorDropdown : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::ListSelector*, dropdown)

    void Start() override {
        const auto supported = ICurrentLanguageProvider::SupportedLanguages();
        QStringList names;
        for (const Language language : supported)
            names.push_back(data::EnumName(language));
        dropdown()->Init(names, IndexOf(supported, languages_->CurrentLanguage().Value()));
        // The first value emitted is skipped, so SetLanguage runs from the second on. The lambda
        // copies supported, as the local is gone by the time a choice comes.
        Vantrel::OnValueChangedAsObservable<int>(*dropdown()).Skip(1).Subscribe(Life(), [this, supported](int index) {
            languages_->SetLanguage(supported.at(index));
        });
    }

    engine::Injected<ICurrentLanguageProvider> languages_{this};
};
ZORBEL_QML_TYPE(LanguageSelectorDropdown);

} // namespace Zorbel::Dashboard

#include "LocalePickers.moc"
