#pragma once

#include <QDateTime>
#include <chrono>
#include <cmath>

namespace Vantrel::DateTimeComputer {

/// Whether `timeStamp` lies at most `timeSpan` before `startingDate`. Any later time does.
inline bool IsTimeStampInTimeSpanFromDate(const QDateTime& startingDate, const QDateTime& timeStamp,
                                          std::chrono::milliseconds timeSpan) {
    return timeStamp.msecsTo(startingDate) <= timeSpan.count();
}

/// Whole seconds, rounded down.
inline qint64 DateTimeToUnix(const QDateTime& date) {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(date.toMSecsSinceEpoch())).count();
}

/// In the device's zone.
inline QDateTime UnixToDateTime(double unixTimeStamp) {
    return QDateTime::fromMSecsSinceEpoch(std::llround(unixTimeStamp * 1000));
}

/// The same instant with its zone's offset written in, so that it stays that instant when the device travels.
inline QDateTime WithFixedOffset(const QDateTime& date) {
    return date.toOffsetFromUtc(date.offsetFromUtc());
}

} // namespace Vantrel::DateTimeComputer
