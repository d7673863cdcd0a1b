#pragma once

#include "brushing/scene/BrushingNavigation.h"

namespace engine {
class Clock;
}
namespace Vantrel {
class IBrushDetector;
}
namespace Zorbel {
class IGameplaySequenceRunner;
}

namespace Zorbel::Brushing {

class IBrushingAlertController;
class IPauseController;
class IPauseMenuController;

/// Logs, at the brushing's end, how long each alert was on outside the menu and the spit pause. The last stretch of an
/// alert that is still on is not counted.
class AlertStatistics {
public:
    AlertStatistics(const IGameplaySequenceRunner& runner, const IPauseController& pause,
                    const IPauseMenuController& menu, const IBrushingAlertController& alerts,
                    BrushingAnalytics& analytics, const engine::Clock& clock);

private:
    using Seconds = std::chrono::duration<double>;

    void StartTracking(const IBrushingAlertController& alerts);
    void Accumulate(const rx::Observable<bool>& alert, Seconds& total);

    const engine::Clock& clock_;
    rx::Observable<bool> isPaused_;
    Seconds faceNotFoundTime_{}, brushNotFoundTime_{}, tooFastTime_{}, tooSlowTime_{};
    int alertPauseCount_ = 0;
    rx::Lifetime life_;
};

/// Logs the brush detector's own statistics at the brushing's end.
class BrushDetectorAnalytics {
public:
    BrushDetectorAnalytics(const IGameplaySequenceRunner& runner, const IPauseMenuController& menu,
                           Vantrel::IBrushDetector& brushDetector, BrushingAnalytics& analytics);

private:
    rx::Subscription subscription_;
};

} // namespace Zorbel::Brushing
