/*
 * Builds both times from one sum: the machine's time, or zero for a stepped clock, plus what
 * Advance has added. Only wall time adds the offset that SetNow changes, so a new date leaves
 * Monotonic alone.
 */
#include "platform/engine/time/Clock.h"

namespace engine {

using namespace std::chrono;

Clock::Clock() : stepped_(false) {}

Clock::Clock(const QDateTime& start) : stepped_(true) {
    SetNow(start);
}

Clock::Duration Clock::Monotonic() const {
    return advanced_.load() + (stepped_ ? Duration() : duration_cast<Duration>(steady_clock::now() - origin_));
}

system_clock::time_point Clock::WallTime() const {
    return (stepped_ ? system_clock::time_point() : system_clock::now()) + advanced_.load() + wallOffset_.load();
}

QDateTime Clock::Now() const {
    return UtcNow().toLocalTime();
}

QDateTime Clock::UtcNow() const {
    return QDateTime::fromMSecsSinceEpoch(floor<milliseconds>(WallTime().time_since_epoch()).count(), Qt::UTC);
}

void Clock::Advance(Duration duration) {
    advanced_ = advanced_.load() + duration;
}

void Clock::SetNow(const QDateTime& now) {
    // With the wall at 10 s and 4 s wanted, the change is -6 s, added to any earlier offset.
    const auto change = milliseconds(now.toMSecsSinceEpoch()) - floor<Duration>(WallTime().time_since_epoch());
    wallOffset_ = wallOffset_.load() + change;
}

} // namespace engine
