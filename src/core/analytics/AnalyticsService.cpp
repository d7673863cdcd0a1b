/*
 * Writes analytics to the app's log and fans each call out to a set of services. Callers reach the
 * set through the interface; it forwards to its sinks in order, and the logging sink formats one
 * message per call. The installer joins the two in the container.
 */
#include "core/analytics/AnalyticsService.h"

#include "foundation/logging/Logger.h"
#include "platform/di/Container.h"

namespace Zorbel {
namespace {

class AnalyticsLogger : public IAnalyticsService {
public:
    explicit AnalyticsLogger(Vantrel::ILogger& logger) : logger_(logger) { Write("Initializing analytics service"); }
    // Still writes through the logger, which therefore has to outlive this object.
    ~AnalyticsLogger() override { Write("Disposing analytics service"); }

    void LogScreen(const QString& screenName) override { Write("Logging screen " + screenName); }

    void LogEvent(const QString& category, const QString& action, const std::optional<QString>& label,
                  std::optional<qint64> value) override {
        QString line = "Logging event ";
        if (label)
            line += '[' + *label + "] ";
        line += action + '_' + category;
        if (value)
            line += " (" + QString::number(*value) + ')';
        Write(line);
    }

    // Label and parameters each go on a line of their own within a single message; a label of
    // nothing but spaces is left out.
    void LogEvent(const std::optional<AnalyticsEvent>& event) override {
        if (!event)
            return;
        QString text = event->action + '_' + event->eventName;
        if (!event->label.trimmed().isEmpty())
            text += "\n - label: " + event->label;
        for (const auto& parameter : event->parameters)
            text += "\n - " + parameter.Name() + " : " + parameter.ToString();
        Write("Analytics event : " + text);
    }

private:
    void Write(const QString& line) { logger_.LogInfo("Analytics", line); }

    Vantrel::ILogger& logger_;
};

} // namespace

void AnalyticsServicesSet::LogScreen(const QString& screenName) {
    for (IAnalyticsService* service : services_)
        service->LogScreen(screenName);
}

void AnalyticsServicesSet::LogEvent(const QString& category, const QString& action, const std::optional<QString>& label,
                                    std::optional<qint64> value) {
    for (IAnalyticsService* service : services_)
        service->LogEvent(category, action, label, value);
}

// Absent records are forwarded as well, so each sink has to make its own check.
void AnalyticsServicesSet::LogEvent(const std::optional<AnalyticsEvent>& event) {
    for (IAnalyticsService* service : services_)
        service->LogEvent(event);
}

void AnalyticsInstaller(di::Container& container) {
    // Bound under its own type, which leaves the interface to the set below. Being eager, it is
    // created without waiting for the first event.
    container.Bind<AnalyticsLogger>().Eager();
    container.BindFactory<IAnalyticsService>([](di::Container& app) {
        // The set holds plain pointers and the container keeps ownership of the sink. A further
        // sink would be added to this vector.
        return std::make_unique<AnalyticsServicesSet>(std::vector<IAnalyticsService*>{&app.Resolve<AnalyticsLogger>()});
    });
}

} // namespace Zorbel
