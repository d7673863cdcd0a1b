/*
 * Lays out the wheels on which a reminder's time is chosen, and turns their keys back into a time.
 * SetFormsValue takes the allowed range from the definition, brings the starting hour into it and
 * picks the layout by the formatter's clock. With 24 hours a key is the hour itself; with 12 the
 * hour is split over two wheels, and SettleHour reconciles them at each reading.
 */
#include "ui/reminders/RemindersPopup.h"

#include "core/locale/LocaleDateTimeFormatter.h"
#include "platform/engine/time/Clock.h"
#include "ui/reminders/ReminderDefinitions.h"

namespace Zorbel {
namespace {

constexpr int kHalfDay = 12;

QString TwoDigits(int number) {
    return QString::number(number).rightJustified(2, '0');
}

/// On a 12-hour clock, the hour's key is counted from the start of its half of the day, which is the period's key.
std::vector<TimeSlider::Column> TwelveHourColumns(ReminderDefinition::Options hours, const TimeSlider::Column& minute,
                                                  const ILocaleDateTimeFormatter& formatter) {
    // Twelve hours at most, since the keys repeat after that: 0 to 23 stops at 11. A range of 11
    // to 16 gives the keys 11, 0, 1, 2, 3, 4.
    QList<int> keys = KeysBetween(hours.first, std::min(hours.last, hours.first + kHalfDay - 1));
    for (int& key : keys)
        key %= kHalfDay;
    // Key 0 reads as 12. A range on one side of noon, such as 5 to 11, offers a single period. The
    // last function keeps a pointer to the formatter, which must outlive the columns.
    return {{"hour", keys, [](int key) { return TwoDigits(key == 0 ? kHalfDay : key); }},
            minute,
            {"period", KeysBetween(hours.first / kHalfDay, hours.last / kHalfDay),
             [formatter = &formatter](int key) { return formatter->GetDayPeriod(key); }}};
}

/// Where a range crosses noon, not every hour goes with each period: the wheel that was not turned gives way.
int SettleHour(TimeSlider::Keys& keys, const QString& turnedColumn, ReminderDefinition::Options hours) {
    const int shown = keys["hour"] + keys["period"] * kHalfDay;
    // With 11 to 16, turning the period to 1 at 11:00 means 23, which is brought down to 16.
    int hour = std::clamp(shown, hours.first, hours.last);
    // A turned hour is kept and the period flipped instead: key 0 in period 0 means 0, which
    // becomes 12. The result is in range, because each hour key comes from an hour in the range.
    if (hour != shown && turnedColumn == "hour")
        hour = (shown + kHalfDay) % (2 * kHalfDay);
    // Written back to the caller's keys, so that they agree with the hour returned.
    keys["hour"] = hour % kHalfDay;
    keys["period"] = hour / kHalfDay;
    return hour;
}

} // namespace

ZORBEL_QML_TYPE_AS(RemindersPopup, "RemindersPopupBase");

void RemindersPopup::SetFormsValue(const QDateTime& time, const QVariantList& additionalInformation) {
    // An empty list gives a default definition, which offers the whole day.
    const auto definition = additionalInformation.value(0).value<ReminderDefinition>();
    const auto hours = definition.hoursOptions;
    const auto minutes = definition.minutesOptions;
    // Only the hour is brought into the range: 04:10 with 5 to 11 opens at 05:10.
    const QTime start(std::clamp(time.time().hour(), hours.first, hours.last), time.time().minute());
    const QDateTime value(time.date(), start);
    const TimeSlider::Column minute{"minute", KeysBetween(minutes.first, minutes.last), TwoDigits};
    const QDate today = clock_->Now().date();

    if (dateTimeFormatter_->Is24HTimeFormat()) {
        form()->InitTimeSlider(value, {{"hour", KeysBetween(hours.first, hours.last), TwoDigits}, minute},
                               {{"hour", start.hour()}, {"minute", start.minute()}},
                               [today](TimeSlider::Keys& keys, const QString&) {
                                   return QDateTime(today, QTime(keys["hour"], keys["minute"]));
                               });
        return;
    }
    // 19:30 starts as hour 7, minute 30, period 1. The callback copies `today` and `hours`, since
    // it runs after this method has returned.
    form()->InitTimeSlider(
        value, TwelveHourColumns(hours, minute, *dateTimeFormatter_),
        {{"hour", start.hour() % kHalfDay}, {"minute", start.minute()}, {"period", start.hour() / kHalfDay}},
        [today, hours](TimeSlider::Keys& keys, const QString& turnedColumn) {
            return QDateTime(today, QTime(SettleHour(keys, turnedColumn, hours), keys["minute"]));
        });
}

} // namespace Zorbel
