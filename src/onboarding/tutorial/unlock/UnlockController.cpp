/*
 * Runs a single countdown that starts anew whenever `seen` changes, so that either wait counts
 * unbroken time only.
 */
#include "onboarding/tutorial/unlock/UnlockController.h"

namespace Zorbel::Tutorial {

UnlockController::UnlockController(const rx::Observable<bool>& seen, UnlockDurations durations, const Ticker& ticker)
    : ticks_(SubscribeToTimer(ticker, timer_)),
      watching_(seen.DistinctUntilChanged().Subscribe([this, durations](bool isSeen) {
          if (isSeen)
              timer_.Start(durations.completion, [this] { Complete(); });
          else
              timer_.Start(
                  durations.tipTrigger, [this] { HelpFurther(); }, CountDownTimer::kInfinite);
      })) {}

void UnlockController::Complete() {
    // Otherwise a later loss would start the timer again and move the help on after completion.
    watching_.Dispose();
    completed_.OnNext({});
}

void UnlockController::HelpFurther() {
    // `Prompt` leads to `CheckLighting`, and both other states to `GetParent`, where it stays.
    help_.Set(help_.Value() == PanelState::Prompt ? PanelState::CheckLighting : PanelState::GetParent);
}

} // namespace Zorbel::Tutorial
