/*
 * Gives a date slider its wheels and turns their keys back into a date. After a choice the slider
 * calls the lambda given here: a date reaches `CurrentTime`, no date reaches `OnInvalidInput`, and
 * these two switch `valid`.
 */
#include "ui/pickers/BirthdayPopup.h"

#include "core/locale/LocaleDateTimeFormatter.h"
#include "platform/engine/time/Clock.h"

namespace Zorbel {

ZORBEL_QML_TYPE_AS(BirthdayPopup, "BirthdayPopupBase");

void BirthdayPopup::Created() {
    form()->CurrentTime().Subscribe(Life(), [this] { valid.Set(true); });
    form()->OnInvalidInput().Subscribe(Life(), [this] { valid.Set(false); });
}

void BirthdayPopup::SetFormsValue(const QDateTime& value, const QVariantList&) {
    const QDate date = value.date();
    form()->InitTimeSlider(value, Columns(), {{"day", date.day()}, {"month", date.month()}, {"year", date.year()}},
                           [this](TimeSlider::Keys& keys, const QString&) -> std::optional<QDateTime> {
                               // The names must match those in `Columns`: `keys[...]` adds a
                               // missing one as 0, and no date has a zero day, month or year.
                               const QDate chosen(keys["year"], keys["month"], keys["day"]);
                               // 29 February passes for 2020 but not for 2019. Only dates are
                               // compared, so today passes at any hour.
                               if (!chosen.isValid() || chosen > clock_->Now().date())
                                   return std::nullopt;
                               return chosen.startOfDay();
                           });
}

std::vector<TimeSlider::Column> BirthdayPopup::Columns() const {
    const int thisYear = clock_->Now().date().year();
    const auto number = [](int key) { return QString::number(key); };
    const auto monthName = [culture = dateTimeFormatter_->LocaleCulture()](int key) { return culture.monthName(key); };
    const TimeSlider::Column day{"day", KeysBetween(1, 31), number};
    const TimeSlider::Column month{"month", KeysBetween(1, 12), monthName};
    // Both ends count: in 2024, with `maxYear` at 18, the wheel runs from 2006 to 2024.
    const TimeSlider::Column year{"year", KeysBetween(thisYear - maxYear(), thisYear), number};

    using enum Vantrel::Language;
    switch (languages_->CurrentLanguage().Value()) {
    case ENG:
    case SPA: return {month, day, year};
    case CHI: return {year, month, day};
    case FRA:
    case RUS: return {day, month, year};
    case NONE: break;
    }
    // Without a known language the slider gets no wheels.
    return {};
}

} // namespace Zorbel
