#pragma once

#include "core/analytics/AnalyticsEventLogger.h"
#include "platform/rx/Observable.h"

namespace Zorbel {

/// A controller that reports its events and leaves the logging to an `AnalyticsEventsLogger`.
template <class Event>
class IAnalyticsEventEmitter {
public:
    virtual ~IAnalyticsEventEmitter() = default;
    virtual rx::Observable<Event> AnalyticsEventOccurred() const = 0;
};

/// Logs what an emitter reports. Bind it eagerly.
template <class Event>
class AnalyticsEventsLogger {
public:
    AnalyticsEventsLogger(IAnalyticsEventEmitter<Event>& emitter, IAnalyticsEventLogger<Event>& logger) {
        emitter.AnalyticsEventOccurred().Subscribe(lifetime_, [&logger](Event event) { logger.LogEvent(event); });
    }

private:
    rx::Lifetime lifetime_;
};

} // namespace Zorbel
