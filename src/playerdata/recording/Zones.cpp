/*
 * Converts between three numberings of the mouth zones. The detector's zones start at 1 and
 * MouthZone16 at 0, so that pair differs by one, while a legacy number is a position in
 * kStatsZoneOrder. CheckedIndex guards the conversions, and None passes only between the
 * detector's and the legacy numbering.
 */
#include "playerdata/recording/Zones.h"

#include "foundation/camera/DetectionResults.h"

#include <algorithm>
#include <stdexcept>

namespace Vantrel {
namespace {

constexpr int kZoneCount = kStatsZoneOrder.size();

int CheckedIndex(int index) {
    return index >= 0 && index < kZoneCount ? index : throw std::out_of_range("Not one of the 16 mouth zones");
}

} // namespace

MouthZone16 ToMouthZone(DetectionMouthZone16 zone) {
    return MouthZone16{CheckedIndex(static_cast<int>(zone) - 1)};
}

DetectionMouthZone16 ToDetectionZone(MouthZone16 zone) {
    return DetectionMouthZone16{CheckedIndex(static_cast<int>(zone)) + 1};
}

KestoToothbrushZone ToLegacy(DetectionMouthZone16 zone) {
    if (zone == DetectionMouthZone16::None)
        return KestoToothbrushZone::None;
    // A zone that is not found yields the array's size, which CheckedIndex rejects.
    const auto position = std::ranges::find(kStatsZoneOrder, zone) - kStatsZoneOrder.begin();
    return KestoToothbrushZone{CheckedIndex(static_cast<int>(position))};
}

DetectionMouthZone16 FromLegacy(KestoToothbrushZone zone) {
    if (zone == KestoToothbrushZone::None)
        return DetectionMouthZone16::None;
    // The check comes before the lookup, so a bad number throws instead of reading outside the
    // array.
    return kStatsZoneOrder[CheckedIndex(static_cast<int>(zone))];
}

std::vector<DetectionMouthZone16> DetectionMouthZone::AllZones16() {
    return data::EnumValues<DetectionMouthZone16>();
}

std::vector<DetectionMouthZone16> DetectionMouthZone::ValidZones16() {
    auto zones = AllZones16();
    std::erase(zones, DetectionMouthZone16::None);
    return zones;
}

} // namespace Vantrel
