/*
 * Turns matched detections into time per zone, and that time into diamonds and slain monsters. One
 * shared timer measures the current target zone: the diamonds controller starts and pauses it,
 * while the accumulator reads it and puts its value aside when the target changes. The diamond and
 * monster counts are both worked out afresh from those times, so neither keeps a tally of its own.
 */
#include "brushing/scoring/Diamonds.h"

#include "brushing/monsters/ZoneMatch.h"
#include "playerdata/recording/Zones.h"

namespace Zorbel::Brushing {

using Vantrel::DetectionMouthZone16;
using Vantrel::MouthZone16;

namespace {

constexpr float kDiamondsPerSecond = 2;
constexpr float kSecondsForAllDiamonds = 7;
constexpr int kDiamondsPerZone = 15;
constexpr float kSecondsToSlay = 4;

// Below the cap the fraction is cut off: 3.4 seconds give 6 diamonds and 6.9 give 13, but 7 jump
// straight to 15.
int DiamondsFor(float seconds) {
    return seconds >= kSecondsForAllDiamonds ? kDiamondsPerZone : static_cast<int>(kDiamondsPerSecond * seconds);
}

} // namespace

void CorrectBrushingTimeAccumulator::SetNewTargetZone(std::optional<MouthZone16> zone) {
    // The old zone's time must be saved before the reset below wipes it from the timer.
    if (targetZone_)
        timePerZone_.at(static_cast<int>(*targetZone_)) = timer_.Elapsed().Value();
    timer_.Reset();
    targetZone_ = zone;
}

float CorrectBrushingTimeAccumulator::TimeForZone(MouthZone16 zone) const {
    // Without a target the comparison is false and the stored time is read, which is 0 for a zone
    // that was never the target.
    return zone == targetZone_ ? timer_.Elapsed().Value() : timePerZone_.at(static_cast<int>(zone));
}

DiamondsEarnedController::DiamondsEarnedController(ICorrectBrushingTimeAccumulator& accumulator, ElapsedTimer& timer,
                                                   const IZoneMatchChecker& zoneMatch, const Ticker& ticker)
    : accumulator_(accumulator), timer_(timer) {
    zoneMatch.Match().Subscribe(life_, [this](const MatchedDetection& result) {
        result.match ? OnMatch(result.detection.zone) : timer_.Pause();
    });
    life_.Add(SubscribeToTimer(ticker, timer));
}

void DiamondsEarnedController::Initialize() {
    timer_.Reset();
    diamondCountUpdated_.OnNext(0);
}

void DiamondsEarnedController::OnMatch(DetectionMouthZone16 zone) {
    // Repeated detections of one zone leave its time running. A mismatch does not touch
    // `lastValidDetectedZone_`, so coming back to the same zone resumes the paused time.
    if (std::exchange(lastValidDetectedZone_, zone) != zone)
        accumulator_.SetNewTargetZone(Vantrel::ToMouthZone(zone));
    timer_.Start();

    int count = 0;
    for (const MouthZone16 each : data::EnumValues<MouthZone16>())
        count += DiamondsFor(accumulator_.TimeForZone(each));
    diamondCountUpdated_.OnNext(count);
}

int SlainMonstersController::NumberOfSlainMonsters() const {
    return static_cast<int>(std::ranges::count_if(data::EnumValues<MouthZone16>(),
                                                  [this](MouthZone16 zone) { return IsMonsterSlainInZone(zone); }));
}

bool SlainMonstersController::IsMonsterSlainInZone(MouthZone16 zone) const {
    return accumulator_.TimeForZone(zone) >= kSecondsToSlay;
}

void DiamondsCounterInstaller(di::Container& container) {
    container.Bind<CorrectBrushingTimeAccumulator>().As<ICorrectBrushingTimeAccumulator>();
    container.Bind<ElapsedTimer>();
    container.Bind<DiamondsEarnedController>().As<IDiamondsEarnedController>();
    container.Bind<SlainMonstersController>().As<ISlainMonstersController>();
}

} // namespace Zorbel::Brushing
