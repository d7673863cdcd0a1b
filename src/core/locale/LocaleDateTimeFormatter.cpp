/*
 * Writes times and dates by the conventions of the app's current language. A single switch holds
 * the culture, clock and patterns of each language, and the methods read it anew at each call, so
 * a change of language shows at once. `FormatDateTime` adapts the patterns to Qt. Detailed dates
 * take their month names from the language's culture, while short times and day periods use the
 * device's locale.
 */
#include "core/locale/LocaleDateTimeFormatter.h"

#include "foundation/localization/Language.h"
#include "platform/host/Device.h"

#include <QRegularExpression>

namespace Zorbel {
namespace {

struct Conventions {
    const char* culture;
    bool is24Hour;
    const char* date;
    const char* detailedDate;
    const char* dateColumns;
};

Conventions ConventionsOf(const Vantrel::ICurrentLanguageProvider& languages) {
    using enum Vantrel::Language;
    switch (languages.CurrentLanguage().Value()) {
    case FRA: return {"fr-FR", true, "d MMMM yyyy", "d MMMM yyyy", "{0} {1} {2}"};
    case SPA: return {"es-ES", false, "MMMM d, yyyy", "MMMM d, yyyy", "{0} {1}, {2}"};
    // Qt copies characters that are not pattern letters, so 5 March 2021 comes out as 2021年3月5日.
    case CHI: return {"zh-Hans", false, "yyyy MMMM d", "yyyy年M月d日", "{0} {1} {2}"};
    case RUS: return {"ru-RU", true, "d MMMM yyyy", "d MMMM yyyy г.", "{0} {1} {2}"};
    case ENG: return {"en-US", false, "MMMM d, yyyy", "MMMM d, yyyy", "{0} {1}, {2}"};
    case NONE: break;
    }
    return {"en-US", false, "MMMM d, yyyy", "MMMM d, yyyy", "{0} {1} {2}"};
}

} // namespace

// The 12-hour value runs from 1 to 12, never 0: hour 0 gives (0 + 11) % 12 + 1 = 12, and hour 19
// gives 30 % 12 + 1 = 7, padded to "07".
QString FormatDateTime(const QDateTime& time, const QString& pattern, const QLocale& culture) {
    // To Qt, "hh" means the 12-hour clock only beside AM or PM, and "t" is the time zone.
    const QString hour = QString::number((time.time().hour() + 11) % 12 + 1).rightJustified(2, '0');
    // The replacement is case-sensitive, so "HH" stays for Qt to fill in. At 19:05, "hh:mm tt"
    // becomes "07:mm AP" and prints as "07:05 PM" in English.
    return culture.toString(time, QString(pattern).replace("hh", hour).replace("tt", "AP"));
}

QString GeneralDateTime(const QDateTime& time, const QLocale& culture) {
    // Takes out a lone "t", with any brackets and spaces around it: "h:mm:ss AP t" is left as
    // "h:mm:ss AP" after trimming.
    static const QRegularExpression zone(R"(\s*\(?\bt\b\)?\s*)");
    const QString timeFormat = culture.timeFormat(QLocale::LongFormat).replace(zone, " ").trimmed();
    return culture.toString(time, culture.dateFormat(QLocale::ShortFormat) + ' ' + timeFormat);
}

bool LocaleDateTimeFormatter::Is24HTimeFormat() const {
    return ConventionsOf(languages_).is24Hour;
}

QLocale LocaleDateTimeFormatter::LocaleCulture() const {
    return QLocale(QString(ConventionsOf(languages_).culture));
}

QString LocaleDateTimeFormatter::LocaleTimeToHourStringFormat() const {
    return Is24HTimeFormat() ? "HH" : "hh";
}

QString LocaleDateTimeFormatter::LocaleTimeToStringFormat() const {
    return Is24HTimeFormat() ? "HH:mm" : "hh:mm tt";
}

QString LocaleDateTimeFormatter::LocaleDateToStringFormat() const {
    return ConventionsOf(languages_).date;
}

QString LocaleDateTimeFormatter::LocaleStringToTimeFormat() const {
    // The third placeholder is for the AM or PM column, which a 24-hour clock lacks.
    return Is24HTimeFormat() ? "{0} : {1}" : "{0} : {1} {2}";
}

QString LocaleDateTimeFormatter::LocaleStringToDateFormat() const {
    return ConventionsOf(languages_).dateColumns;
}

QString LocaleDateTimeFormatter::GetShortTime(const QDateTime& time) const {
    return FormatDateTime(time, LocaleTimeToStringFormat(), device_.Locale());
}

// `half` must be 0 or 1, giving midnight or noon; 2 would ask for hour 24, which is not a valid
// `QTime`.
QString LocaleDateTimeFormatter::GetDayPeriod(int half) const {
    constexpr int kHalfDay = 12;
    // Any day does: only the period is written.
    return FormatDateTime(QDateTime(QDate(2000, 1, 1), QTime(half * kHalfDay, 0)), "tt", device_.Locale());
}

QString LocaleDateTimeFormatter::GetDetailedDate(const QDateTime& time) const {
    return FormatDateTime(time, ConventionsOf(languages_).detailedDate, LocaleCulture());
}

} // namespace Zorbel
