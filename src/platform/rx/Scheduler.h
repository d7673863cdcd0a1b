#pragma once

#include "platform/rx/Lifetime.h"

#include <chrono>
#include <functional>

namespace rx {

using Duration = std::chrono::microseconds;

constexpr Duration Seconds(double seconds) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

/// The time that streams run on. It outlives the subscriptions that use it.
class IScheduler {
public:
    virtual ~IScheduler() = default;

    virtual Duration Now() const = 0;
    /// Runs `action` once, never inside the call: a delay of zero means the next frame.
    virtual Subscription After(Duration delay, std::function<void()> action) = 0;
    virtual Subscription EachFrame(std::function<void()> action) = 0;
};

} // namespace rx
