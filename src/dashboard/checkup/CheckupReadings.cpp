#include "dashboard/checkup/CheckupReadings.h"

namespace Zorbel::Dashboard {

TimeOfDay TimeOfDayOf(const QDateTime& time) {
    constexpr int kFirstEveningHour = 18;
    return time.time().hour() >= kFirstEveningHour ? TimeOfDay::Evening : TimeOfDay::Morning;
}

QString MinutesAndSeconds(float seconds) {
    return QTime(0, 0).addSecs(static_cast<int>(seconds)).toString("m:ss");
}

QString CoverageText(float coverage) {
    // In single precision: as a double, 0.7f is a little under 70%.
    return QString::number(static_cast<int>(coverage * 100.0f)) + '%';
}

Cleanliness GetCleanlinessForCoverage(float coverage) {
    if (coverage < 0.5f)
        return Cleanliness::Dirty;
    return coverage < 1.0f ? Cleanliness::Medium : Cleanliness::Clean;
}

} // namespace Zorbel::Dashboard
