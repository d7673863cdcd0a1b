/*
 * Raises the spit pause from the runner's remaining time.
 */
#include "brushing/pause/SpitController.h"

#include "core/timing/GameplaySequence.h"

namespace Zorbel::Brushing {

SpitController::SpitController(const IGameplaySequenceRunner& runner,
                               di::Named<bool, Vantrel::Webservices::InjectionID::kPauseToSpit> pauseToSpit) {
    if (!*pauseToSpit)
        return;
    // With 120 s in total the midpoint is 60: a remainder of 60 does not pause yet, 59.9 does.
    // First ends the watch there, so Unpause is not undone by the next tick.
    runner.TotalRemainingDuration()
        .First([midpoint = runner.TotalDuration() / 2](float remaining) { return remaining < midpoint; })
        .Subscribe(life_, [this] { spitPaused_.Set(true); });
}

} // namespace Zorbel::Brushing
