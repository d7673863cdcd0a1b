#pragma once

#include "core/analytics/AnalyticsEvent.h"

namespace di {
class Container;
}

namespace Zorbel {

/// Receives what the user sees and does.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void LogScreen(const QString& screenName) = 0;
    virtual void LogEvent(const QString& category, const QString& action,
                          const std::optional<QString>& label = std::nullopt,
                          std::optional<qint64> value = std::nullopt) = 0;
    /// An absent record is nothing to log.
    virtual void LogEvent(const std::optional<AnalyticsEvent>& event) = 0;
};

/// Passes everything on to each of its services.
class AnalyticsServicesSet : public IAnalyticsService {
public:
    explicit AnalyticsServicesSet(std::vector<IAnalyticsService*> services) : services_(std::move(services)) {}

    void LogScreen(const QString& screenName) override;
    void LogEvent(const QString& category, const QString& action, const std::optional<QString>& label,
                  std::optional<qint64> value) override;
    void LogEvent(const std::optional<AnalyticsEvent>& event) override;

private:
    std::vector<IAnalyticsService*> services_;
};

/// Binds the app's `IAnalyticsService`. Its only sink is the log, under the tag "Analytics": nothing leaves the device.
void AnalyticsInstaller(di::Container& container);

} // namespace Zorbel
