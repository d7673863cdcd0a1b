#pragma once

#include <QDateTime>
#include <atomic>
#include <chrono>

namespace engine {

/// The only reader of the time. A real clock follows the machine; a stepped one moves only when advanced.
/// Any thread may read it.
class Clock {
public:
    using Duration = std::chrono::microseconds;

    /// A real clock.
    Clock();
    /// A stepped clock that stands at `start`.
    explicit Clock(const QDateTime& start);

    /// Time since the clock was made. It never goes back, whatever happens to the date.
    Duration Monotonic() const;
    std::chrono::system_clock::time_point WallTime() const;
    /// Local time.
    QDateTime Now() const;
    QDateTime UtcNow() const;

    bool IsStepped() const { return stepped_; }
    void Advance(Duration duration);
    /// Changes the date, as the device's owner might.
    void SetNow(const QDateTime& now);

private:
    const bool stepped_;
    const std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
    std::atomic<Duration> advanced_{};
    std::atomic<Duration> wallOffset_{};
};

} // namespace engine
