/*
 * Turns raw detection results into alert properties and decides when a missing brush counts as
 * lost. Nothing is watched until the runner starts; from then on each brush result goes to one of
 * two handlers, which share the time of the last miss and a running total of missing time.
 */
#include "brushing/alerts/BrushingAlertController.h"

#include "brushing/pause/PauseMenuController.h"
#include "core/timing/GameplaySequence.h"
#include "foundation/preferences/Toggles.h"
#include "platform/di/Container.h"
#include "platform/engine/time/Clock.h"

namespace Zorbel::Brushing {

using namespace Vantrel;

BrushingAlertController::BrushingAlertController(rx::Duration threshold, IBrushDetector& brushDetector,
                                                 IFaceDetector& faceDetector, const IGameplaySequenceRunner& runner,
                                                 const IPauseMenuController& menu, const engine::Clock& clock)
    : threshold_(threshold), menu_(menu), clock_(clock) {
    runner.StartNotification().Subscribe(life_, [&, this] {
        brushDetector.DetectionResult().Subscribe(life_, [this](const BrushDetectionResult& result) {
            result.IsValid() ? OnBrushSeen(result) : OnBrushMissing();
        });
        faceDetector.DetectionResult().Subscribe(
            life_, [this](const FaceDetectorResult& face) { faceDetected_.SetAndForceNotify(face.IsValid()); });
    });
}

void BrushingAlertController::OnBrushSeen(const BrushDetectionResult& result) {
    // Only the current gap ends here. The missing time gathered so far is kept, so gaps of 2, 6
    // and 2 seconds add up to 10.
    previousMiss_.reset();
    speed_.SetAndForceNotify(result.speed);
    border_.SetAndForceNotify(result.borderState);
    toothbrushVisible_.SetAndForceNotify(true);
}

void BrushingAlertController::OnBrushMissing() {
    const rx::Duration now = clock_.Monotonic();
    // Updated before the early return, so misses during a manual pause move the mark along and the
    // paused time is not added on resuming. The first miss of a gap only sets the mark: misses at
    // 5.0, 5.1 and 5.2 seconds add 0.2.
    const auto previous = std::exchange(previousMiss_, now);
    if (!previous || menu_.ManuallyPaused().Value() || !toothbrushVisible_.Value())
        return;

    toothbrushNotSeenDuration_ += now - *previous;
    if (toothbrushNotSeenDuration_ >= threshold_) {
        // After a loss, the next one needs the full threshold again.
        toothbrushNotSeenDuration_ = {};
        toothbrushVisible_.Set(false);
    }
    // Has to follow the change of visibility. The alert presenter reads `ToothbrushVisible` when
    // this arrives, and once the brush is lost the return above stops further notices, so the
    // reverse order would leave its `unseenBrush` on.
    border_.SetAndForceNotify(BrushBorderState::NotDetected);
}

void BrushingAlertInstaller(di::Container& container) {
    const auto make = [](di::Container& screen) {
        return screen.Make<BrushingAlertController>(screen.Resolve<BrushingAlertThresholdToggle>().Threshold());
    };
    container.BindFactory<BrushingAlertController>(make).As<IBrushingAlertController>();
}

} // namespace Zorbel::Brushing
