/*
 * Turns one checkup into display-ready properties, taking the wording and thresholds from the
 * checkup readings and the date formats from the injected formatter.
 */
#include "dashboard/checkup/CheckupComponent.h"

#include "core/locale/LocaleDateTimeFormatter.h"
#include "dashboard/checkup/CheckupReadings.h"
#include "playerdata/recording/Checkup.h"

namespace Zorbel::Dashboard {

ZORBEL_QML_TYPE(CheckupComponent);

void CheckupComponent::Present(const Vantrel::Checkup& checkup) {
    checkupDate.Set(dateTimeFormatter_->GetDetailedDate(checkup.date));
    checkupHour.Set(dateTimeFormatter_->GetShortTime(checkup.date));
    evening.Set(TimeOfDayOf(checkup.date) == TimeOfDay::Evening);
    checkupDuration.Set(MinutesAndSeconds(checkup.duration));
    checkupCoverage.Set(CoverageText(checkup.totalCoverage));
    valid.Set(checkup.IsValid());

    QVariantMap cleanliness;
    QVariantMap counts;
    // Both maps are set even when this is skipped, so presenting an invalid checkup clears the
    // zones of the one before.
    if (checkup.IsValid()) {
        for (const auto& [zone, coverage] : checkup.zoneCoverage)
            cleanliness[data::EnumName(zone)] = data::EnumName(GetCleanlinessForCoverage(coverage));
        // These counts cover all 16 zones, with missing ones as dirty, whereas the map above names
        // only zones that have a figure.
        for (const auto& [kind, count] : CountZonesByCleanliness(checkup))
            counts[data::EnumName(kind)] = count;
    }
    zones.Set(std::move(cleanliness));
    zoneCounts.Set(std::move(counts));
}

} // namespace Zorbel::Dashboard
