#pragma once

#include "platform/data/Enum.h"
#include "platform/rx/Subject.h"

#include <QDateTime>
#include <QStringList>
#include <deque>

namespace engine {
class Clock;
}

namespace Vantrel {

DATA_ENUM(LogLevel, Debug, Info, Warning, Error);

struct Log {
    LogLevel level = LogLevel::Debug;
    QDateTime timestamp; ///< UTC
    QString tag;
    QString message;
};

/// Levelled, tagged lines. `showInEditor` also echoes a line to the console.
class ILogger {
public:
    virtual ~ILogger() = default;

    /// Every record kept from now on.
    virtual rx::Observable<Vantrel::Log> NewLog() const = 0;
    /// With arguments, `format` has numbered placeholders and may raise `FormatError`; without, it stays verbatim.
    virtual void Log(LogLevel level, const QString& tag, const QString& format, bool showInEditor = false,
                     const QStringList& arguments = {}) = 0;

    void LogDebug(const QString& tag, const QString& content, bool showInEditor = false);
    void LogInfo(const QString& tag, const QString& content, bool showInEditor = false);
    void LogWarning(const QString& tag, const QString& content, bool showInEditor = false);
    void LogError(const QString& tag, const QString& content, bool showInEditor = false);
};

/// Keeps the newest `maxSize` records.
class Logger : public ILogger {
public:
    explicit Logger(const engine::Clock& clock, std::size_t maxSize = 200) : clock_(clock), maxSize_(maxSize) {}

    rx::Observable<Vantrel::Log> NewLog() const override { return newLog_; }
    void Log(LogLevel level, const QString& tag, const QString& format, bool showInEditor = false,
             const QStringList& arguments = {}) override;

    /// Oldest first.
    const std::deque<Vantrel::Log>& Logs() const { return logs_; }
    bool LogEnabled() const { return enabled_; }
    void SetLogEnabled(bool enabled) { enabled_ = enabled; }

private:
    const engine::Clock& clock_;
    std::size_t maxSize_;
    bool enabled_ = true;
    std::deque<Vantrel::Log> logs_;
    rx::Subject<Vantrel::Log> newLog_;
};

} // namespace Vantrel
