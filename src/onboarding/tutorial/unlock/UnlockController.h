#pragma once

#include "core/timing/Timers.h"
#include "platform/data/Enum.h"
#include "platform/rx/Subject.h"

namespace Zorbel::Tutorial {

/// How far the help of an unlock step has gone. It never goes back.
DATA_ENUM(PanelState, Prompt, CheckLighting, GetParent);

/// In seconds, each without a break and above 0.
struct UnlockDurations {
    /// For which the camera must see what the step asks for.
    float completion;
    /// For which it must miss it before the next help comes.
    float tipTrigger;
};

/// Waits for the child to hold something, their face or their brush, in front of the camera, and helps if they do not.
class UnlockController {
public:
    /// Nothing is counted before the first value of `seen`.
    UnlockController(const rx::Observable<bool>& seen, UnlockDurations durations, const Ticker& ticker);

    /// One value, after which nothing changes any more.
    rx::Observable<> UnlockCompleted() const { return completed_; }
    const rx::ReadOnlyReactiveProperty<PanelState>& Help() const { return help_; }

private:
    void Complete();
    void HelpFurther();

    CountDownTimer timer_;
    rx::Subject<> completed_;
    rx::ReactiveProperty<PanelState> help_{PanelState::Prompt};
    rx::Subscription ticks_;
    rx::Subscription watching_;
};

} // namespace Zorbel::Tutorial
