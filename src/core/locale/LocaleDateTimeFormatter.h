#pragma once

#include <QDateTime>
#include <QLocale>

namespace host {
class IDevice;
}
namespace Vantrel {
class ICurrentLanguageProvider;
}

namespace Zorbel {

/// Writes a time by a pattern of "HH", "hh" (1 to 12), "mm", "tt" (AM or PM), "d", "M", "MMMM" and "yyyy".
QString FormatDateTime(const QDateTime& time, const QString& pattern, const QLocale& culture);
/// The culture's general form: its short date and its long time, without the time zone ("1/5/24 8:30:00 AM").
QString GeneralDateTime(const QDateTime& time, const QLocale& culture);

/// How the present language writes times and dates.
class ILocaleDateTimeFormatter {
public:
    virtual ~ILocaleDateTimeFormatter() = default;

    virtual bool Is24HTimeFormat() const = 0;
    virtual QLocale LocaleCulture() const = 0;

    // Patterns for `FormatDateTime`.
    virtual QString LocaleTimeToHourStringFormat() const = 0;
    virtual QString LocaleTimeToStringFormat() const = 0;
    virtual QString LocaleDateToStringFormat() const = 0;

    // Formats with numbered placeholders, which join the columns of a picker.
    virtual QString LocaleStringToTimeFormat() const = 0;
    virtual QString LocaleStringToDateFormat() const = 0;

    /// With the device's words for AM and PM.
    virtual QString GetShortTime(const QDateTime& time) const = 0;
    /// The device's word for the morning (0) or the afternoon (1) of a 12-hour clock, as `GetShortTime` writes it.
    virtual QString GetDayPeriod(int half) const = 0;
    virtual QString GetDetailedDate(const QDateTime& time) const = 0;
};

/// Looks the language up at each call.
class LocaleDateTimeFormatter : public ILocaleDateTimeFormatter {
public:
    LocaleDateTimeFormatter(const Vantrel::ICurrentLanguageProvider& languages, const host::IDevice& device)
        : languages_(languages), device_(device) {}

    bool Is24HTimeFormat() const override;
    QLocale LocaleCulture() const override;
    QString LocaleTimeToHourStringFormat() const override;
    QString LocaleTimeToStringFormat() const override;
    QString LocaleDateToStringFormat() const override;
    QString LocaleStringToTimeFormat() const override;
    QString LocaleStringToDateFormat() const override;
    QString GetShortTime(const QDateTime& time) const override;
    QString GetDayPeriod(int half) const override;
    QString GetDetailedDate(const QDateTime& time) const override;

private:
    const Vantrel::ICurrentLanguageProvider& languages_;
    const host::IDevice& device_;
};

} // namespace Zorbel
