#pragma once

#include "core/brushing/BrushingReward.h"

#include <QDateTime>
#include <map>

namespace Vantrel {
struct Checkup;
}

// How a checkup's figures read to a parent.
namespace Zorbel::Dashboard {

enum class TimeOfDay { Morning, Evening };

/// By the hour in the time's own offset.
TimeOfDay TimeOfDayOf(const QDateTime& time);
/// "1:15". Hours and fractions of a second are left out.
QString MinutesAndSeconds(float seconds);
/// "85%", rounded down.
QString CoverageText(float coverage);
Cleanliness GetCleanlinessForCoverage(float coverage);
/// How many of the 16 zones read as each cleanliness. A zone the checkup has no figure for reads as dirty.
std::map<Cleanliness, int> CountZonesByCleanliness(const Vantrel::Checkup& checkup);

} // namespace Zorbel::Dashboard
