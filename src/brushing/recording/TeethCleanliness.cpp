/*
 * Grades each mouth zone by the time spent brushing it. Valid detections go to the brushing
 * accumulator, and the time it reports for a zone is turned into a grade in a reactive dictionary,
 * whose changes are copied into the `BrushingReward`. All of this runs through subscriptions made
 * in the constructors, each of which ends with its owner's `life_`.
 */
#include "brushing/recording/TeethCleanliness.h"

#include "foundation/camera/Detectors.h"
#include "platform/engine/time/Clock.h"
#include "playerdata/recording/BrushingAccumulator.h"
#include "playerdata/recording/Checkup.h"
#include "playerdata/recording/Zones.h"

namespace Zorbel::Brushing {

using namespace Vantrel;

namespace {

class TeethBrushingReward {
public:
    // The reward is written through a reference for as long as `life_` lasts, so it must outlive
    // this object.
    TeethBrushingReward(const ITeethController& teeth, BrushingReward& reward) {
        teeth.CleanlinessByZone().Subscribe(life_, [&reward](const std::pair<MouthZone16, Cleanliness>& zone) {
            reward.cleanlinessByZone[zone.first] = zone.second;
        });
    }

private:
    rx::Lifetime life_;
};

} // namespace

BrushingTimeByZoneAccumulator::BrushingTimeByZoneAccumulator(IBrushingAccumulator& accumulator,
                                                             IBrushDetector& brushDetector,
                                                             const rx::ReactiveProperty<PauseStatus>& pauseStatus,
                                                             const engine::Clock& clock) {
    // Comes before the subscription, so that even the first detection finds a brushing that has
    // been started.
    accumulator.StartBrushing(clock.Now());
    brushDetector.DetectionResult().Subscribe(life_, [&accumulator, this](const BrushDetectionResult& result) {
        // An invalid result is dropped without a word to the accumulator, so losing the brush does
        // not by itself end the pass here.
        if (!result.IsValid())
            return;
        // The time published belongs to the zone that is returned, which need not be the one just
        // detected. On `None` nothing is published.
        const DetectionMouthZone16 previous = accumulator.AddDetectedZone(result.zone);
        if (previous != DetectionMouthZone16::None)
            timeByZone_.OnNext({ToMouthZone(previous), accumulator.GetDurationForMouthZone(previous)});
    });
    // Ending the pass keeps the pause from counting as time in the zone. Resuming needs no
    // counterpart, as the next valid detection goes to `AddDetectedZone` as usual.
    pauseStatus.Subscribe(life_, [&accumulator](PauseStatus status) {
        if (status == PauseStatus::Paused)
            accumulator.CompleteBrushing();
    });
}

TeethCleanlinessController::TeethCleanlinessController(const IBrushingTimeByZoneAccumulator& times) {
    times.TimeByZone().Subscribe(life_, [this](const std::pair<MouthZone16, double>& time) {
        cleanlinessByZone_.Set(time.first,
                               GetCleanlinessForDuration(std::chrono::duration<double, std::milli>(time.second)));
    });
}

// Each limit belongs to the better grade: a quarter of the target time is `Dirty`, exactly half is
// `Medium`, and exactly the target is `Clean`.
Cleanliness TeethCleanlinessController::GetCleanlinessForDuration(std::chrono::duration<double, std::milli> duration) {
    if (duration < CheckupCalculator::kTargetTimePerZone * 0.5)
        return Cleanliness::Dirty;
    return duration < CheckupCalculator::kTargetTimePerZone ? Cleanliness::Medium : Cleanliness::Clean;
}

// Enters each zone up front, so that one that is never brushed is listed as `Dirty` instead of
// being absent.
void TeethCleanlinessController::Initialize() {
    for (const MouthZone16 zone : data::EnumValues<MouthZone16>())
        cleanlinessByZone_.Add(zone, Cleanliness::Dirty);
}

rx::Observable<std::pair<MouthZone16, Cleanliness>> TeethCleanlinessController::CleanlinessByZone() const {
    using Added = rx::DictionaryEvent<MouthZone16, Cleanliness>;
    using Replaced = rx::DictionaryReplaceEvent<MouthZone16, Cleanliness>;
    // Both kinds of event are needed: `Initialize` adds the zones, and later gradings replace
    // their values.
    return rx::Merge(
        cleanlinessByZone_.ObserveAdd().Select([](const Added& zone) { return std::pair(zone.key, zone.value); }),
        cleanlinessByZone_.ObserveReplace().Select(
            [](const Replaced& zone) { return std::pair(zone.key, zone.newValue); }));
}

void TeethBrushingSceneInstaller(di::Container& container) {
    container.Bind<TeethCleanlinessController>().As<ITeethController, ITeethCleanlinessController>().Eager();
    // Not eager itself, but the eager `TeethCleanlinessController` takes it. That creates it and
    // so starts the brushing in the accumulator.
    container.Bind<BrushingTimeByZoneAccumulator>().As<IBrushingTimeByZoneAccumulator>();
    container.Bind<TeethBrushingReward>().Eager();
}

} // namespace Zorbel::Brushing
