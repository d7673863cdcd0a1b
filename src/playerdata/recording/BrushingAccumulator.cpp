/*
 * Turns a stream of detected mouth zones into timed passes and reports them as JSON per zone.
 * AddDetectedZone extends the open pass up to the present and closes it when the zone changes or
 * the brush was away too long; ToBrushing closes the last one and writes them out. Closed passes
 * are not cleared, so a second brushing on the same object would add to the first.
 */
#include "playerdata/recording/BrushingAccumulator.h"

#include "platform/engine/time/Clock.h"
#include "playerdata/recording/DateTimeComputer.h"
#include "playerdata/recording/VantrelGames.h"
#include "playerdata/recording/Zones.h"

namespace Vantrel {
namespace {

using Tenths = std::chrono::duration<int, std::deci>;

constexpr Tenths kExpectedTime{75};
// A brush that is missing for longer was put down: its pass ended at the last result that saw it.
constexpr std::chrono::seconds kLongestLoss{3};
// Single precision puts this just below a hundredth, so exactly 1000 ms makes 9 tenths, as in every stored record.
constexpr double kTenthsPerMillisecond = 0.01f;

} // namespace

BrushingAccumulator::BrushingAccumulator(engine::Clock& clock) : clock_(clock), startDate_(clock.WallTime()) {}

double BrushingAccumulator::GetDurationForMouthZone(DetectionMouthZone16 mouthZone) const {
    double total = 0;
    for (const BrushingPass& pass : passes_) {
        if (pass.zone == mouthZone)
            total += pass.duration.count();
    }
    return currentPass_ && currentPass_->zone == mouthZone ? total + currentPass_->duration.count() : total;
}

DetectionMouthZone16 BrushingAccumulator::AddDetectedZone(DetectionMouthZone16 zone) {
    const Instant now = clock_.WallTime();
    const auto previous = currentPass_ ? currentPass_->zone : DetectionMouthZone16::None;
    // The gap is measured from the last result that extended the pass. Seen at 0 s and 2 s and
    // next at 6 s, the brush was away for 4 s: the pass keeps its 2 s, and the same zone starts a
    // new one. A gap of exactly 3 s still counts as brushing.
    const bool wasPutDown = currentPass_ && now - (currentPass_->startTime + currentPass_->duration) > kLongestLoss;
    if (currentPass_ && !wasPutDown)
        currentPass_->duration = now - currentPass_->startTime;
    if (zone != previous || wasPutDown) {
        CompleteBrushing();
        if (zone != DetectionMouthZone16::None)
            currentPass_ = BrushingPass{zone, now};
    }
    return previous;
}

void BrushingAccumulator::StartBrushing(const QDateTime& startDate) {
    // Only the origin of pass_datetime moves; passes already gathered keep their times.
    startDate_ = Instant(std::chrono::milliseconds(startDate.toMSecsSinceEpoch()));
}

void BrushingAccumulator::CompleteBrushing() {
    if (currentPass_)
        passes_.push_back(*currentPass_);
    currentPass_.reset();
}

ProcessedBrushing BrushingAccumulator::ToBrushing(const QDateTime& timestamp, int goalDuration, int duration,
                                                  const QString& appVersion) {
    // PassesPerZone reads closed passes only, so the open one must be closed first.
    CompleteBrushing();
    return {.id = DateTimeComputer::DateTimeToUnix(clock_.UtcNow()),
            .duration = duration,
            .goalDuration = goalDuration,
            .game = AsFlag(VantrelGames::Zorbel),
            .timestamp = timestamp,
            .appVersion = appVersion,
            .data = PassesPerZone()};
}

data::Json BrushingAccumulator::PassesPerZone() const {
    auto zones = data::Json::object();
    for (const BrushingPass& pass : passes_) {
        data::Json& zone = zones[data::EnumName(ToMouthZone(pass.zone)).toStdString()];
        if (zone.is_null())
            zone = {{"passes", data::Json::array()}, {"expected_time", kExpectedTime.count()}};
        // The fraction is cut off: 100 ms give 0 and are left out, 101 ms give 1. A zone with
        // nothing but such passes still appears, with an empty list.
        const int effectiveTime = static_cast<int>(pass.duration.count() * kTenthsPerMillisecond);
        const auto sinceStart = std::chrono::duration_cast<Tenths>(pass.startTime - startDate_);
        if (effectiveTime > 0)
            zone["passes"].push_back({{"effective_time", effectiveTime}, {"pass_datetime", sinceStart.count()}});
    }
    return zones;
}

} // namespace Vantrel
