/*
 * Runs timers in time order on a clock that only Advance moves.
 */
#include "platform/rx/ManualScheduler.h"

namespace rx {

Subscription ManualScheduler::After(Duration delay, std::function<void()> action) {
    const detail::Ref<detail::Scope> scope(new detail::Scope);
    if (delay > Duration::zero())
        timers_.emplace(now_ + delay, Pending{scope, std::move(action)});
    else
        nextFrame_.emplace(now_, Pending{scope, std::move(action)});
    return Subscription(scope);
}

Subscription ManualScheduler::EachFrame(std::function<void()> action) {
    return frames_.Subscribe(std::move(action));
}

void ManualScheduler::Advance(Duration elapsed) {
    const Duration end = now_ + elapsed;
    // Merged once, before the loop, so an action that reschedules itself without delay waits for
    // the next Advance instead of looping forever.
    timers_.merge(nextFrame_);
    while (!timers_.empty() && timers_.begin()->first <= end) {
        const auto timer = timers_.extract(timers_.begin());
        // An undelayed action queued at 2 during an advance to 5 keeps the key 2; the maximum
        // stops time from going back.
        now_ = std::max(now_, timer.key());
        const auto& [scope, action] = timer.mapped();
        if (!scope->HasEnded())
            action();
        scope->End();
    }
    now_ = end;
    frames_.OnNext();
}

} // namespace rx
