/*
 * Leads through a sequence of zones, giving each the same time. The ticker drives a countdown
 * timer, whose callback moves the zone index on or finishes the run. Observers see only what is
 * derived from the index, the timer and the status.
 */
#include "core/timing/GameplaySequence.h"

#include "foundation/preferences/Toggles.h"

namespace Zorbel {
namespace {

constexpr float kQuickBrushingSeconds = 10;

rx::Observable<float> Remaining(float whole, const rx::Observable<float>& elapsed) {
    return elapsed.Select([whole](float seconds) { return whole - seconds; });
}

} // namespace

// Members are initialised in the order of their declaration, and later ones use earlier ones. 120
// seconds over 16 zones make a `timeStep_` of 7.5. `ticks_` comes last, so it is destroyed first
// and no tick reaches a dead timer.
GameplaySequenceRunner::GameplaySequenceRunner(GameplaySequence sequence, int totalDuration, const Ticker& ticker,
                                               const Vantrel::QuickBrushingToggle& quickBrushing)
    : sequence_(sequence.empty() ? throw std::invalid_argument("A sequence needs a zone") : std::move(sequence)),
      totalDuration_(quickBrushing.Enabled() ? kQuickBrushingSeconds : static_cast<float>(totalDuration)),
      timeStep_(totalDuration_ / static_cast<float>(ZoneCount())),
      totalRemaining_(Remaining(totalDuration_, timer_.TotalElapsedDuration())),
      remainingInZone_(Remaining(timeStep_, timer_.Elapsed())), ticks_(SubscribeToTimer(ticker, timer_)) {}

rx::Observable<Vantrel::MouthZone16> GameplaySequenceRunner::Zone() const {
    return zoneIndex_.Select([this](int index) { return sequence_[index]; }).Take(ZoneCount());
}

void GameplaySequenceRunner::Start() {
    status_.Set(SequenceStatus::Started);
    // This allows one slice more than there are zones. `NextZone` pauses the timer when the last
    // zone ends, so the spare slice doesn't run.
    timer_.Start(
        timeStep_, [this] { NextZone(); }, ZoneCount());
}

rx::Observable<> GameplaySequenceRunner::Reaching(SequenceStatus status) const {
    return status_.First([status](SequenceStatus now) { return now == status; }).AsUnit();
}

void GameplaySequenceRunner::NextZone() {
    if (zoneIndex_.Value() + 1 < ZoneCount()) {
        zoneIndex_.Set(zoneIndex_.Value() + 1);
    } else {
        timer_.Pause();
        status_.Set(SequenceStatus::Finished);
    }
}

} // namespace Zorbel
