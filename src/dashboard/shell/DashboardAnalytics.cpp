/*
 * Appends the context to the event's record before logging it; an empty record is passed on
 * unchanged.
 */
#include "dashboard/shell/DashboardAnalytics.h"

namespace Zorbel::Dashboard {

void LogWithContext(DashboardLogger& logger, ParentalDashboardAnalyticsEvent event, const QString& context) {
    auto record = logger.GetEvent(event);
    if (record)
        record->eventName += "_" + context;
    logger.LogEvent(record);
}

} // namespace Zorbel::Dashboard
