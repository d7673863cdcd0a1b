#include "dashboard/profileform/ProfileForm.h"

#include "core/profiles/ProfileControllers.h"
#include "ui/forms/Fields.h"
#include "ui/pickers/BirthdayField.h"

namespace Zorbel::Dashboard {

ZORBEL_QML_TYPE(ProfileFormPresenter);

void ProfileFormPresenter::Created() {
    nameField_ = Find<FormField>();
    birthdayField_ = Find<BirthdayField>();
    On(nameField_, &FormField::textChanged, [this] { nameField_->hasError.Set(false); });
}

void ProfileFormPresenter::Fill(Vantrel::IProfile& profile) {
    nameField_->text.Set(profile.Name().Value());
    if (const auto birthday = profile.Birthday().Value())
        birthdayField_->SetBirthday(birthday->startOfDay());
}

bool ProfileFormPresenter::Check() {
    const bool nameIsValid = rules_->CheckName(Name());
    const bool birthdayIsValid = rules_->CheckBirthday(Birthday());
    nameField_->hasError.Set(!nameIsValid);
    if (!nameIsValid)
        nameField_->PlayError();
    if (!birthdayIsValid)
        birthdayField_->PlayError();
    return nameIsValid && birthdayIsValid;
}

QString ProfileFormPresenter::Name() const {
    return nameField_->text();
}

std::optional<QDate> ProfileFormPresenter::Birthday() const {
    const auto& birthday = birthdayField_->Birthday();
    return birthday ? std::optional(birthday->date()) : std::nullopt;
}

} // namespace Zorbel::Dashboard
