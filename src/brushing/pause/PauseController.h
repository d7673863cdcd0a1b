#pragma once

#include "brushing/pause/IPauseController.h"
#include "core/timing/Tickers.h"
#include "foundation/camera/Detectors.h"

namespace Zorbel {
class IGameplaySequenceRunner;
}

namespace Zorbel::Brushing {

class IBrushingAlertController;
class IPauseMenuController;
class ISpitController;

/// Lets the ticker run from the sequence's start to the brushing's end, while the brush is in sight and the child is
/// neither in the menu nor away to spit. A brushing without a camera has no alerts and no spit pause.
class PauseController final : public IPauseController {
public:
    PauseController(PausableTicker& ticker, const IGameplaySequenceRunner& runner, const IPauseMenuController& menu,
                    const IBrushingAlertController* alerts, const ISpitController* spit);

    const rx::ReadOnlyReactiveProperty<bool>& IsRunning() const override { return isRunning_; }
    const rx::ReadOnlyReactiveProperty<bool>& PausedForSpit() const override { return pausedForSpit_; }

private:
    rx::DerivedProperty<bool> pausedForSpit_;
    rx::DerivedProperty<bool> isRunning_;
    rx::Subscription drivingTicker_;
};

/// Reports the brush in no zone while the game is paused.
class PausableBrushDetector final : public Vantrel::IBrushDetector {
public:
    PausableBrushDetector(IBrushDetector& detector, const rx::ReactiveProperty<PauseStatus>& pauseStatus)
        : detector_(detector), pauseStatus_(pauseStatus) {}

    rx::Observable<Vantrel::BrushDetectionResult> DetectionResult() override;
    void UpdateGameHint(Vantrel::DetectionMouthZone16 newHint) override { detector_.UpdateGameHint(newHint); }
    Vantrel::BrushDetectorStats Stats() override { return detector_.Stats(); }

private:
    IBrushDetector& detector_;
    const rx::ReadOnlyReactiveProperty<PauseStatus>& pauseStatus_;
};

} // namespace Zorbel::Brushing
