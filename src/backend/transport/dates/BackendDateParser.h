#pragma once

#include <QDateTime>
#include <optional>
#include <stdexcept>

namespace Vantrel {

/// A text is not in the date form that was asked for.
class DateFormatException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The backend's three date forms, the same in every language and region. Parsing is exact.
namespace BackendDateParser {

/// 2021-03-04
QString ToBackendDateString(QDate date);
/// The date form of a birthday that someone alive can have, from 1900 to tomorrow (the device's clock may be a day
/// behind the place where the day has begun); nothing for any other, which is not sent.
std::optional<QString> ToBackendBirthdayString(std::optional<QDate> birthday);
/// 2021-03-04T10:05:00: the value's own clock time, whatever its zone.
QString ToBackendDateTimeString(const QDateTime& date);
/// 2021-03-04T10:05:00+0100
QString ToBackendTimestampString(const QDateTime& date);

std::optional<QDate> TryParseBackendDate(const QString& date);
/// The text names no zone; the result is that clock time on this device.
std::optional<QDateTime> TryParseBackendDateTime(const QString& date);
std::optional<QDateTime> TryParseBackendTimestamp(const QString& zonedDateTime);

// These three throw `DateFormatException` where the ones above give nothing.
QDate ParseBackendDate(const QString& date);
QDateTime ParseBackendDateTime(const QString& date);
QDateTime ParseBackendTimestamp(const QString& zonedDateTime);

QDateTime TruncateToSeconds(const QDateTime& dateTime);

} // namespace BackendDateParser
} // namespace Vantrel
