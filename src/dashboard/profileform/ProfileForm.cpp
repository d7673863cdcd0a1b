/*
 * Looks up its two fields on creation, copies a profile into them, has the injected rules check
 * them, and reads them back as a name and an optional date.
 */
#include "dashboard/profileform/ProfileForm.h"

#include "core/profiles/ProfileControllers.h"
#include "ui/forms/Fields.h"
#include "ui/pickers/BirthdayField.h"

namespace Zorbel::Dashboard {

ZORBEL_QML_TYPE(ProfileFormPresenter);

void ProfileFormPresenter::Created() {
    nameField_ = Find<FormField>();
    birthdayField_ = Find<BirthdayField>();
}

void ProfileFormPresenter::Fill(Vantrel::IProfile& profile) {
    nameField_->text.Set(profile.Name().Value());
    if (const auto birthday = profile.Birthday().Value())
        birthdayField_->SetBirthday(birthday->startOfDay());
}

bool ProfileFormPresenter::Check() {
    // Kept in a variable so that a bad name does not short-circuit the birthday check: both fields
    // get their verdict from the same call.
    const bool nameIsValid = nameField_->Require(rules_->CheckName(Name()));
    return birthdayField_->Require(rules_->CheckBirthday(Birthday())) && nameIsValid;
}

QString ProfileFormPresenter::Name() const {
    return nameField_->text();
}

std::optional<QDate> ProfileFormPresenter::Birthday() const {
    const auto& birthday = birthdayField_->Birthday();
    return birthday ? std::optional(birthday->date()) : std::nullopt;
}

} // namespace Zorbel::Dashboard
