/*
 * Turns several wheels of integer keys into one chosen time. `InitTimeSlider` has to come first,
 * as `Choose` ignores indexes outside the wheels it stored. A choice changes one key, asks the
 * owner's function for the time, then publishes the selection.
 */
#include "ui/pickers/TimeSlider.h"

namespace Zorbel {
namespace {

QVariantMap Describe(const TimeSlider::Column& column) {
    QStringList texts;
    for (const int key : column.keys)
        texts << column.textOf(key);
    return {{"name", column.name}, {"keys", QVariantList(column.keys.begin(), column.keys.end())}, {"texts", texts}};
}

} // namespace

ZORBEL_QML_TYPE_AS(TimeSlider, "TimeSliderBase");

void TimeSlider::InitTimeSlider(const QDateTime& time, std::vector<Column> wheels, Keys keys, Compose compose) {
    wheels_ = std::move(wheels);
    // `std::ranges::min` below needs at least one key.
    std::erase_if(wheels_, [](const Column& wheel) { return wheel.keys.isEmpty(); });
    keys_ = keys;
    compose_ = std::move(compose);
    currentTime_.Set(time);

    QVariantList descriptions;
    for (const Column& wheel : wheels_) {
        int& chosen = keys_[wheel.name];
        // For 1990 on a wheel from 2006 to 2024 the nearest key is 2006. In a tie the key listed
        // first wins.
        chosen = std::ranges::min(wheel.keys, {}, [chosen](int key) { return std::abs(key - chosen); });
        descriptions << Describe(wheel);
    }
    // What the wheels show must be what the popup returns.
    if (keys_ != keys)
        Recompose({});
    ShowSelection();
    columns.Set(descriptions);
}

void TimeSlider::Choose(int column, int option) {
    if (column < 0 || column >= std::ssize(wheels_) || option < 0 || option >= wheels_[column].keys.size())
        return;
    const Column& wheel = wheels_[column];
    // Choosing the option already chosen ends here, with no notice.
    if (std::exchange(keys_[wheel.name], wheel.keys[option]) == wheel.keys[option])
        return;
    Recompose(wheel.name);
    ShowSelection();
}

void TimeSlider::Recompose(const QString& turnedColumn) {
    // The notice is forced because turning back after a refused choice can give the time already
    // held, and listeners must still learn that the input is valid again.
    if (const auto time = compose_(keys_, turnedColumn))
        currentTime_.SetAndForceNotify(*time);
    else
        invalidInput_.OnNext();
}

void TimeSlider::ShowSelection() {
    QVariantList indexes;
    // All wheels are looked up again, since composing may have changed other keys.
    for (const Column& wheel : wheels_)
        indexes << wheel.keys.indexOf(keys_[wheel.name]);
    selection.Set(indexes);
}

QList<int> KeysBetween(int first, int last) {
    QList<int> keys;
    for (int key = first; key <= last; ++key)
        keys << key;
    return keys;
}

} // namespace Zorbel
