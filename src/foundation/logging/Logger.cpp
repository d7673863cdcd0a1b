/*
 * Turns levelled calls into timestamped records, keeps the newest ones in memory and announces
 * each to the subscribers. The four helpers pass no arguments on, so braces in their content stay
 * as they are.
 */
#include "foundation/logging/Logger.h"

#include "foundation/text/Format.h"
#include "platform/engine/time/Clock.h"

#include <QLoggingCategory>

namespace Vantrel {
namespace {

Q_LOGGING_CATEGORY(Console, "zorbel.log")

void Echo(const Log& record) {
    const QString line = record.tag + ": " + record.message;
    if (record.level == LogLevel::Error)
        qCCritical(Console).noquote() << line;
    else if (record.level == LogLevel::Warning)
        qCWarning(Console).noquote() << line;
    else
        qCInfo(Console).noquote() << line;
}

} // namespace

void ILogger::LogDebug(const QString& tag, const QString& content, bool showInEditor) {
    Log(LogLevel::Debug, tag, content, showInEditor);
}

void ILogger::LogInfo(const QString& tag, const QString& content, bool showInEditor) {
    Log(LogLevel::Info, tag, content, showInEditor);
}

void ILogger::LogWarning(const QString& tag, const QString& content, bool showInEditor) {
    Log(LogLevel::Warning, tag, content, showInEditor);
}

void ILogger::LogError(const QString& tag, const QString& content, bool showInEditor) {
    Log(LogLevel::Error, tag, content, showInEditor);
}

void Logger::Log(LogLevel level, const QString& tag, const QString& format, bool showInEditor,
                 const QStringList& arguments) {
    // While disabled, a call is not echoed, kept or announced, and its format is not even checked.
    if (!enabled_)
        return;
    // Formatting may throw, so it comes before anything is stored or echoed: a bad format leaves
    // the log unchanged.
    const Vantrel::Log record{level, clock_.UtcNow(), tag, arguments.isEmpty() ? format : Format(format, arguments)};
    if (showInEditor)
        Echo(record);
    logs_.push_back(record);
    if (logs_.size() > maxSize_)
        logs_.pop_front();
    // Announced after it is kept, so a subscriber finds it in `Logs`. The local record stays valid
    // even if that subscriber logs again and pushes this one out of the deque.
    newLog_.OnNext(record);
}

} // namespace Vantrel
