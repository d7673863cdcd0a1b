#pragma once

#include "core/analytics/AnalyticsService.h"
#include "foundation/tables/ScriptableDictionary.h"

namespace Zorbel {

/// The record of each of a feature's events.
template <class Event>
using AnalyticsEventMap = Vantrel::ScriptableDictionary<Event, AnalyticsEvent>;

/// A feature's way into analytics, over its own enumeration of events. One without a record is not logged.
template <class Event>
class IAnalyticsEventLogger {
public:
    virtual ~IAnalyticsEventLogger() = default;

    virtual std::optional<AnalyticsEvent> GetEvent(Event event) const = 0;
    virtual void LogEvent(const std::optional<AnalyticsEvent>& record) = 0;
    virtual void LogScreen(const QString& screenName) = 0;

    void LogEvent(Event event) { LogEvent(GetEvent(event)); }
    /// `parameters` take the place of the record's own.
    void LogEvent(Event event, std::vector<AnalyticsEvent::Parameter> parameters) {
        auto record = GetEvent(event);
        if (record)
            record->parameters = std::move(parameters);
        LogEvent(record);
    }
    /// `suffix`, with its separator, is added to the record's name.
    void LogEventWithSuffix(Event event, const QString& suffix) {
        auto record = GetEvent(event);
        if (record)
            record->eventName += suffix;
        LogEvent(record);
    }
};

/// Looks events up in the feature's map.
template <class Event>
class SimpleAnalyticsEventLogger : public IAnalyticsEventLogger<Event> {
public:
    SimpleAnalyticsEventLogger(IAnalyticsService& service, AnalyticsEventMap<Event>& events)
        : service_(service), events_(events) {}

    using IAnalyticsEventLogger<Event>::LogEvent;
    std::optional<AnalyticsEvent> GetEvent(Event event) const override { return events_.TryGetValue(event); }
    void LogEvent(const std::optional<AnalyticsEvent>& record) override { service_.LogEvent(record); }
    void LogScreen(const QString& screenName) override { service_.LogScreen(screenName); }

private:
    IAnalyticsService& service_;
    const AnalyticsEventMap<Event>& events_;
};

} // namespace Zorbel
