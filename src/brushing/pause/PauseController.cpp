/*
 * Derives one running flag from the sequence, the menu, the brush's visibility and the spit pause,
 * and drives the ticker with it. Separately, it blanks the zone of detections that come in while
 * the status is not running.
 */
#include "brushing/pause/PauseController.h"

#include "brushing/alerts/BrushingAlertController.h"
#include "brushing/pause/PauseMenuController.h"
#include "brushing/pause/SpitController.h"
#include "core/timing/GameplaySequence.h"

namespace Zorbel::Brushing {
namespace {

// Starts with false so that the combination below has a value before the sequence begins.
// TakeUntil keeps a start that follows the end from turning it true again.
rx::Observable<bool> IsUnderWay(const IGameplaySequenceRunner& runner, const IPauseMenuController& menu) {
    const auto end = EndOfBrushing(runner, menu);
    // The child may leave during the intro, which starts the sequence all the same.
    const auto start = runner.StartNotification().TakeUntil(end);
    return rx::Merge(start.Select([] { return true; }), end.Select([] { return false; })).StartWith(false);
}

} // namespace

// A missing controller becomes a constant, because CombineLatest waits for a value from each
// source. pausedForSpit_ must be initialised before isRunning_, which reads it.
PauseController::PauseController(PausableTicker& ticker, const IGameplaySequenceRunner& runner,
                                 const IPauseMenuController& menu, const IBrushingAlertController* alerts,
                                 const ISpitController* spit)
    : pausedForSpit_(spit ? spit->SpitPaused().AsObservable() : rx::Return(false)),
      isRunning_(rx::CombineLatest(
          IsUnderWay(runner, menu), alerts ? alerts->ToothbrushVisible().AsObservable() : rx::Return(true),
          menu.ManuallyPaused().CombineLatest(pausedForSpit_, std::logical_or<bool>()),
          [](bool underWay, bool brushVisible, bool away) { return underWay && brushVisible && !away; })),
      drivingTicker_(isRunning_.Subscribe([&ticker](bool running) { running ? ticker.Resume() : ticker.Pause(); })) {}

rx::Observable<Vantrel::BrushDetectionResult> PausableBrushDetector::DetectionResult() {
    return detector_.DetectionResult().Select([this](Vantrel::BrushDetectionResult result) {
        // The status is read as each result arrives. Only the zone is changed, and results that
        // are not valid pass through as they are.
        if (result.IsValid() && pauseStatus_.Value() != PauseStatus::Running)
            result.zone = Vantrel::DetectionMouthZone16::None;
        return result;
    });
}

} // namespace Zorbel::Brushing
