/*
 * Builds a brushing's record from two running timers, one since the start and one since the last
 * objective. UpdateTimers moves them on, and a registered position is written as a pass that ends
 * at the current time, its start found by subtracting the duration. The good or false state set by
 * a registration decides whether the following frames count towards quality, and points are
 * derived from quality and progress. Time must therefore be added before the position that closes
 * it is registered.
 */
#include "playerdata/recording/LegacyBrushingBuilder.h"

#include "platform/data/Json.h"

#include <algorithm>
#include <cmath>

namespace Vantrel {
namespace {

using enum KestoToothbrushZone;

constexpr int kStandardBrushingSeconds = 120;
constexpr int kTenthsPerSecond = 10;
constexpr float kMostPoints = 120;
constexpr float kPointsPerPercent = 1.2f;

/// Halves go to the even neighbour.
int ToTenths(float seconds) {
    // 25.25 seconds make 252.5, which becomes 252. This relies on the default floating-point
    // rounding mode.
    return static_cast<int>(std::lrint(seconds * kTenthsPerSecond));
}

BrushingBuilder::ZoneKeys KeysOf(BrushingBuilder::BrushingMode mode) {
    using enum BrushingBuilder::BrushingMode;
    switch (mode) {
    case Mode5Zone: return BrushingBuilder::Mode5zoneKeys();
    case Mode8Zone: return BrushingBuilder::Mode8zoneKeys();
    case Mode12Zone: return BrushingBuilder::Mode12zoneKeys();
    case Mode16Zone: return BrushingBuilder::Mode16zoneKeys();
    }
    // Reached by a value cast to the enum that matches no mode; the constructor lets the exception
    // through.
    throw std::invalid_argument("Unknown brushing mode");
}

} // namespace

void BrushingBuilder::VTBrushingZone::AddPass(float timeFromBeginning, float duration) {
    brushingPasses.push_back({mouthZone, ToTenths(timeFromBeginning), ToTenths(duration)});
}

BrushingBuilder::BrushingBuilder(BrushingMode mode, int brushingTime) : goal_(brushingTime) {
    for (const auto& [zone, key] : KeysOf(mode)) {
        // The enum's value is the number of zones, so eight zones get 120 / 8 = 15 seconds, stored
        // as 150 tenths. The brushing time given to the constructor plays no part in it.
        const int goalSeconds = kStandardBrushingSeconds / static_cast<int>(mode);
        brushingData_.brushingZones.push_back({zone, goalSeconds * kTenthsPerSecond, key});
    }
}

KestoToothbrushZone BrushingBuilder::ZorbelToKestoZone(ToothbrushPosition position) {
    // INACTIVE ends up as None, which is in no mode's key list, so registering it records no pass.
    switch (position) {
    case ToothbrushPosition::HAUT_GAUCHE: return TopMolarLeftExterior;
    case ToothbrushPosition::HAUT_DROITE: return TopMolarRightExterior;
    case ToothbrushPosition::BAS_GAUCHE: return BottomMolarLeftExterior;
    case ToothbrushPosition::BAS_DROITE: return BottomMolarRightExterior;
    case ToothbrushPosition::CENTER: return TopIncisorExterior;
    default: return None;
    }
}

BrushingBuilder::ZoneKeys BrushingBuilder::Mode5zoneKeys() {
    return {{BottomMolarLeftExterior, "LoLeExt"},
            {BottomMolarRightExterior, "LoRiExt"},
            {TopMolarLeftExterior, "UpLeExt"},
            {TopMolarRightExterior, "UpRiExt"},
            {TopIncisorExterior, "UpIncExt"}};
}

BrushingBuilder::ZoneKeys BrushingBuilder::Mode8zoneKeys() {
    return {{BottomMolarLeftExterior, "LoLeExt"},  {BottomMolarLeftInterior, "LoLeInt"},
            {BottomMolarRightExterior, "LoRiExt"}, {BottomMolarRightInterior, "LoRiInt"},
            {TopMolarLeftExterior, "UpLeExt"},     {TopMolarLeftInterior, "UpLeInt"},
            {TopMolarRightExterior, "UpRiExt"},    {TopMolarRightInterior, "UpRiInt"}};
}

BrushingBuilder::ZoneKeys BrushingBuilder::Mode12zoneKeys() {
    ZoneKeys keys = Mode16zoneKeys();
    // Depends on Mode16zoneKeys listing the four occlusal zones last; reordering that list would
    // drop other zones here.
    keys.resize(12); // All but the occlusal faces.
    // The suffix keeps these keys apart from the 16-zone ones: LoIncInt becomes LoIncInt12.
    for (auto& [zone, key] : keys)
        key += "12";
    return keys;
}

BrushingBuilder::ZoneKeys BrushingBuilder::Mode16zoneKeys() {
    ZoneKeys keys;
    // The order is part of the contract: it is the order of the zones in the JSON, and the 12-zone
    // mode keeps the first twelve.
    for (const auto zone :
         {BottomMolarLeftExterior, BottomMolarLeftInterior, BottomMolarRightExterior, BottomMolarRightInterior,
          TopMolarLeftExterior, TopMolarLeftInterior, TopMolarRightExterior, TopMolarRightInterior, TopIncisorExterior,
          TopIncisorInterior, BottomIncisorExterior, BottomIncisorInterior, BottomMolarLeftOcclusal,
          BottomMolarRightOcclusal, TopMolarLeftOcclusal, TopMolarRightOcclusal})
        keys.emplace_back(zone, data::EnumName(FromLegacy(zone)));
    return keys;
}

int BrushingBuilder::Quality() const {
    // The goal can be set to 0, hence the guard against dividing by it. The percentage is cut to a
    // whole number, not rounded.
    return goal_ > 0 ? static_cast<int>(timerInGoodPosition_ / static_cast<float>(goal_) * 100) : 0;
}

int BrushingBuilder::Points() const {
    const float progress = goal_ > 0 ? timerSinceStart_ / static_cast<float>(goal_) : 0;
    // Progress is not capped by itself: 180 seconds of a 100-second goal at quality 100 make 1.8 *
    // 120 = 216, cut to 120. At 100 seconds and quality 50 the result is 60.
    return static_cast<int>(std::min(kMostPoints, progress * (static_cast<float>(Quality()) * kPointsPerPercent)));
}

void BrushingBuilder::UpdateTimers(float deltaTime) {
    timerSinceStart_ += deltaTime;
    timerSinceObjective_ += deltaTime;
    // The frame is credited by the state of the latest registration. The cap stops good time at
    // the goal, so brushing on does not lift the quality above 100.
    if (isGood_)
        timerInGoodPosition_ = std::min(timerInGoodPosition_ + deltaTime, static_cast<float>(goal_));
}

float BrushingBuilder::RegisterNewGoodPosition(KestoToothbrushZone wasInZone) {
    isGood_ = true;
    // The timer restarts even when the mode lacks the zone; that stretch is then in no pass and 0
    // is returned.
    const float duration = std::exchange(timerSinceObjective_, 0.f);
    return AddPassEndingNow(wasInZone, duration) ? duration : 0;
}

float BrushingBuilder::RegisterNewGoodPosition(ToothbrushPosition position) {
    return RegisterNewGoodPosition(ZorbelToKestoZone(position));
}

void BrushingBuilder::RegisterNewFalsePosition(std::span<const KestoToothbrushZone> zones) {
    // The shares overlap instead of following each other: 50 seconds over two zones give two
    // passes of 25 seconds that both end now. The timer must keep its value until the loop is
    // done. For an empty span the division never runs.
    for (const auto zone : zones)
        RegisterNewFalsePosition(zone, timerSinceObjective_ / static_cast<float>(zones.size()));
    timerSinceObjective_ = 0;
}

void BrushingBuilder::RegisterNewFalsePosition(KestoToothbrushZone zone) {
    // The span points at the parameter, so it is valid only during this call.
    RegisterNewFalsePosition(std::span(&zone, 1));
}

void BrushingBuilder::RegisterNewFalsePosition(ToothbrushPosition position) {
    RegisterNewFalsePosition(ZorbelToKestoZone(position));
}

void BrushingBuilder::RegisterNewFalsePosition(KestoToothbrushZone zone, float duration) {
    isGood_ = false;
    AddPassEndingNow(zone, duration);
}

bool BrushingBuilder::AddPassEndingNow(KestoToothbrushZone zone, float duration) {
    // Each mode lists a zone once, so the first match is the only one.
    const auto record = std::ranges::find(brushingData_.brushingZones, zone, &VTBrushingZone::mouthZone);
    if (record == brushingData_.brushingZones.end())
        return false;
    // At 50.25 seconds a pass of 25 starts at 25.25.
    record->AddPass(timerSinceStart_ - duration, duration);
    return true;
}

QString BrushingBuilder::ToString() const {
    // Zones without passes are written too, with an empty array. The pass times are tenths already
    // and need no conversion.
    auto zones = data::Json::array();
    for (const VTBrushingZone& zone : brushingData_.brushingZones) {
        auto passes = data::Json::array();
        for (const VTBrushingPass& pass : zone.brushingPasses) {
            passes.push_back({{"MouthZone", static_cast<int>(pass.mouthZone)},
                              {"TimeFromBeginning", pass.timeFromBeginning},
                              {"EffectiveTime", pass.effectiveTime}});
        }
        zones.push_back({{"MouthZone", static_cast<int>(zone.mouthZone)},
                         {"GoalTime", zone.goalTime},
                         {"ZoneKey", zone.zoneKey},
                         {"BrushingPasses", passes}});
    }
    return data::Dump({{"brushingZones", zones}});
}

} // namespace Vantrel
