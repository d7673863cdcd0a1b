#pragma once

#include "core/analytics/AnalyticsEventLogger.h"
#include "foundation/tables/TableFile.h"
#include "platform/di/Container.h"

namespace Zorbel {

/// Binds `IAnalyticsEventLogger<Event>` over the member "events" of a feature's analytics.json:
///
///     {"events": {"ScreenEngagement_GoToShop": "BC_GoToShop"}, "screens": {"Score": "Reward_Score"}}
template <data::NamedEnum Event>
void BindAnalytics(di::Container& container, const QString& resource) {
    container.BindValue(Vantrel::LoadTable<AnalyticsEventMap<Event>>(resource, "events"));
    container.Bind<SimpleAnalyticsEventLogger<Event>>().template As<IAnalyticsEventLogger<Event>>();
}

} // namespace Zorbel
