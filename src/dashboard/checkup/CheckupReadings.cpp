/*
 * Converts a checkup's raw figures into the categories and short texts that the dashboard shows.
 */
#include "dashboard/checkup/CheckupReadings.h"

#include "playerdata/recording/Checkup.h"

namespace Zorbel::Dashboard {

TimeOfDay TimeOfDayOf(const QDateTime& time) {
    constexpr int kFirstEveningHour = 18;
    // 17:59 is still morning and 18:00 is evening; the hours after midnight count as morning
    // again.
    return time.time().hour() >= kFirstEveningHour ? TimeOfDay::Evening : TimeOfDay::Morning;
}

QString MinutesAndSeconds(float seconds) {
    // The cast drops the fraction, so 75.9 seconds read "1:15".
    return QTime(0, 0).addSecs(static_cast<int>(seconds)).toString("m:ss");
}

QString CoverageText(float coverage) {
    // In single precision: as a double, 0.7f is a little under 70%.
    return QString::number(static_cast<int>(coverage * 100.0f)) + '%';
}

Cleanliness GetCleanlinessForCoverage(float coverage) {
    // Both bounds belong to the better class: 0.5 is medium, and only full coverage is clean.
    if (coverage < 0.5f)
        return Cleanliness::Dirty;
    return coverage < 1.0f ? Cleanliness::Medium : Cleanliness::Clean;
}

std::map<Cleanliness, int> CountZonesByCleanliness(const Vantrel::Checkup& checkup) {
    // Starting each kind at zero gives callers an entry even for a kind that no zone has.
    std::map<Cleanliness, int> counts{{Cleanliness::Clean, 0}, {Cleanliness::Medium, 0}, {Cleanliness::Dirty, 0}};
    for (const Vantrel::DetectionMouthZone16 zone : data::EnumValues<Vantrel::DetectionMouthZone16>()) {
        if (zone != Vantrel::DetectionMouthZone16::None)
            ++counts[GetCleanlinessForCoverage(checkup[zone])];
    }
    return counts;
}

} // namespace Zorbel::Dashboard
