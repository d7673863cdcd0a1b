/*
 * Turns the passes stored in a brushing's JSON into a coverage per zone: tenths of a second are
 * summed, converted to milliseconds, divided by the per-zone target and held between 0 and 1. The
 * total is the mean over the valid zones. A checkup of zeros is the starting point, and also the
 * answer when the brushing is timed or a zone's record is malformed.
 */
#include "playerdata/recording/Checkup.h"

#include "playerdata/recording/ProcessedBrushing.h"
#include "playerdata/recording/VantrelGames.h"
#include "playerdata/recording/Zones.h"

#include <algorithm>
#include <limits>

namespace Vantrel {
namespace {

constexpr int kMillisecondsPerTenth = 100;

/// Tenths of a second, or nothing when the zone's record is malformed.
std::optional<double> BrushedTime(const data::Json& zone) {
    const auto passes = zone.find("passes");
    if (passes == zone.end() || !passes->is_array())
        return std::nullopt;
    double total = 0;
    for (const data::Json& pass : *passes) {
        const data::Json time = pass.is_object() ? pass.value("effective_time", data::Json(0)) : data::Json();
        // A pass without a time counts as 0, but a pass that is no object turns into null here and
        // spoils the zone.
        if (!time.is_number_integer())
            return std::nullopt;
        total += time.get<double>();
        // The sum is a double, so it can pass the int range without overflowing before this test
        // rejects it.
        if (std::abs(total) > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return total;
}

Checkup EmptyCheckup(const ProcessedBrushing& brushing) {
    Checkup checkup{.date = brushing.timestamp, .duration = static_cast<float>(brushing.duration)};
    for (const auto zone : DetectionMouthZone::ValidZones16())
        checkup.zoneCoverage[zone] = 0;
    return checkup;
}

} // namespace

float Checkup::operator[](DetectionMouthZone16 zone) const {
    const auto entry = zoneCoverage.find(zone);
    return entry == zoneCoverage.end() ? 0 : entry->second;
}

Checkup CheckupCalculator::Calculate(const ProcessedBrushing& brushing) const {
    Checkup checkup = EmptyCheckup(brushing);
    if (brushing.game == AsFlag(VantrelGames::ZorbelTimed))
        return checkup;

    double sum = 0;
    for (auto& [zone, coverage] : checkup.zoneCoverage) {
        const auto member = brushing.data.find(data::EnumName(zone).toStdString());
        if (member == brushing.data.end())
            continue;
        const auto tenths = BrushedTime(*member);
        // Starts afresh because zones visited earlier may already hold a coverage.
        if (!tenths)
            return EmptyCheckup(brushing);
        const auto milliseconds = static_cast<float>(*tenths * kMillisecondsPerTenth);
        // 7200 ms against 5000 gives 1.44 and is cut to 1; 2500 ms gives 0.5.
        coverage = std::clamp(milliseconds / static_cast<float>(kTargetTimePerZone.count()), 0.f, 1.f);
        sum += coverage;
    }
    // Zones without a record stay in the divisor as zeros.
    checkup.totalCoverage = static_cast<float>(sum / static_cast<double>(checkup.zoneCoverage.size()));
    return checkup;
}

} // namespace Vantrel
