#pragma once

#include "platform/rx/Scheduler.h"
#include "platform/rx/Subject.h"

#include <map>

namespace rx {

/// A scheduler for tests, whose time moves only when told to.
class ManualScheduler final : public IScheduler {
public:
    Duration Now() const override { return now_; }
    Subscription After(Duration delay, std::function<void()> action) override;
    Subscription EachFrame(std::function<void()> action) override;

    /// One frame of any length: the timers that fall within it fire, each at its own time, then the frame's actions.
    void Advance(Duration elapsed = {});

private:
    struct Pending {
        detail::Ref<detail::Scope> scope;
        std::function<void()> action;
    };

    Duration now_{};
    std::multimap<Duration, Pending> timers_;
    std::multimap<Duration, Pending> nextFrame_;
    Subject<> frames_;
};

} // namespace rx
