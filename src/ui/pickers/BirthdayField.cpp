/*
 * Holds an optional birthday and keeps the text in step with it. A click opens a popup that starts
 * from the present value, and its primary action hands the chosen date to `SetBirthday`, which
 * clearing uses too.
 */
#include "ui/pickers/BirthdayField.h"

#include "core/locale/LocaleDateTimeFormatter.h"
#include "core/popups/PopupFactory.h"
#include "foundation/preferences/Toggles.h"
#include "platform/engine/time/Clock.h"
#include "ui/pickers/BirthdayPopup.h"

namespace Zorbel {

ZORBEL_QML_TYPE_AS(BirthdayField, "BirthdayFieldBase");

void BirthdayField::Created() {
    mandatory.Set(flavour_->IsChinaBuild());
    On(&BirthdayField::clicked, [this] { OpenPopup(); });
    On(&BirthdayField::clearClicked, [this] { SetBirthday({}); });
    // Choosing or clearing a date changes the text, which takes away an error shown earlier.
    On(&BirthdayField::textChanged, [this] { hasError.Set(false); });
}

void BirthdayField::SetBirthday(const std::optional<QDateTime>& birthday) {
    birthday_ = birthday;
    text.Set(birthday ? FormatDateTime(*birthday, formatter_->LocaleDateToStringFormat(), formatter_->LocaleCulture())
                      : QString());
}

void BirthdayField::OpenPopup() {
    auto& popup = popups_->Create<BirthdayPopup>(BirthdayPopup::kBlueprint, this);
    // Without a birthday the wheels start at today.
    popup.SetFormsValue(birthday_.value_or(clock_->Now()));
    popup.SetPrimary([this](const QDateTime& date) { SetBirthday(date); });
}

} // namespace Zorbel
