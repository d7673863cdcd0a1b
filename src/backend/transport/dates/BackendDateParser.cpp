/*
 * Turns Qt dates into fixed-width texts and back, keeping no state between calls. The longer texts
 * are built from the shorter ones: a date-time is a date plus a clock time, and a timestamp adds a
 * sign and an offset. Parsing cuts the text at the same fixed positions and gives nothing on a
 * mismatch. The `Parse` functions wrap the `TryParse` ones and throw instead.
 */
#include "backend/transport/dates/BackendDateParser.h"

namespace Vantrel::BackendDateParser {
namespace {

constexpr QStringView kDateFormat = u"yyyy-MM-dd";
constexpr QStringView kTimeFormat = u"'T'HH:mm:ss";
constexpr QStringView kOffsetFormat = u"HHmm";
constexpr qsizetype kDateLength = 10;
constexpr qsizetype kDateTimeLength = 19;
// The 19 characters of date and time, one for the sign and four for the offset.
constexpr qsizetype kTimestampLength = 24;

/// Qt forgives some sloppiness, so a text counts only if writing the value gives it back.
template <class Value>
std::optional<Value> ParseExactly(const QString& text, QStringView format) {
    const Value value = Value::fromString(text, format);
    return value.isValid() && value.toString(format) == text ? std::optional(value) : std::nullopt;
}

/// Date and time are read apart: a clock time that this device's zone skips is still valid at another offset.
std::optional<QDateTime> ParseClockTime(const QString& text, Qt::TimeSpec spec, int offsetSeconds = 0) {
    // A text that is too short leaves a half that does not match, and anything after the seconds
    // stays in the second half and fails there, so the length needs no check of its own.
    const auto date = TryParseBackendDate(text.left(kDateLength));
    const auto time = ParseExactly<QTime>(text.mid(kDateLength), kTimeFormat);
    return date && time ? std::optional(QDateTime(*date, *time, spec, offsetSeconds)) : std::nullopt;
}

template <class Value>
Value Required(const std::optional<Value>& value, const std::string& form) {
    return value ? *value : throw DateFormatException("The text is not a backend " + form);
}

} // namespace

QString ToBackendDateString(QDate date) {
    return date.toString(kDateFormat);
}

std::optional<QString> ToBackendBirthdayString(std::optional<QDate> birthday) {
    if (!birthday || *birthday < QDate(1900, 1, 1) || *birthday > QDate::currentDate().addDays(1))
        return std::nullopt;
    return ToBackendDateString(*birthday);
}

QString ToBackendDateTimeString(const QDateTime& date) {
    return ToBackendDateString(date.date()) + date.time().toString(kTimeFormat);
}

QString ToBackendTimestampString(const QDateTime& date) {
    // The sign is written apart because a `QTime` cannot be negative: an offset of -5400 seconds
    // becomes '-' and 01:30, written "-0130".
    const int offset = date.offsetFromUtc();
    return ToBackendDateTimeString(date) + (offset < 0 ? '-' : '+') +
           QTime(0, 0).addSecs(std::abs(offset)).toString(kOffsetFormat);
}

std::optional<QDate> TryParseBackendDate(const QString& date) {
    return date.size() == kDateLength ? ParseExactly<QDate>(date, kDateFormat) : std::nullopt;
}

std::optional<QDateTime> TryParseBackendDateTime(const QString& date) {
    return ParseClockTime(date, Qt::LocalTime);
}

std::optional<QDateTime> TryParseBackendTimestamp(const QString& zonedDateTime) {
    if (zonedDateTime.size() != kTimestampLength)
        return std::nullopt;
    const auto offset = ParseExactly<QTime>(zonedDateTime.mid(kDateTimeLength + 1), kOffsetFormat);
    if (!offset)
        return std::nullopt;
    // For "-0130" the offset reads as 01:30, which is 5400 seconds after midnight, and the result
    // is -5400.
    const int sign = zonedDateTime[kDateTimeLength] == '-' ? -1 : 1;
    return ParseClockTime(zonedDateTime.left(kDateTimeLength), Qt::OffsetFromUTC, sign * QTime(0, 0).secsTo(*offset));
}

QDate ParseBackendDate(const QString& date) {
    return Required(TryParseBackendDate(date), "date");
}

QDateTime ParseBackendDateTime(const QString& date) {
    return Required(TryParseBackendDateTime(date), "date-time");
}

QDateTime ParseBackendTimestamp(const QString& zonedDateTime) {
    return Required(TryParseBackendTimestamp(zonedDateTime), "timestamp");
}

QDateTime TruncateToSeconds(const QDateTime& dateTime) {
    // 10:05:00.750 goes back by 750 ms to 10:05:00.000; a value on a whole second stays as it is.
    return dateTime.addMSecs(-dateTime.time().msec());
}

} // namespace Vantrel::BackendDateParser
