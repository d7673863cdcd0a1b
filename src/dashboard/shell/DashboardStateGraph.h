#pragma once

#include "core/navigation/GraphBuilders.h"
#include "dashboard/shell/DashboardNavigation.h"

namespace Zorbel::Dashboard {

/// What the graph asks, anew at each event.
struct ParentalDashboardNavigationConditions {
    Condition IsFromWorldMap;
    Condition HasParentalConsentGiven;
    Condition IsNewDashboard;
    /// Opens a popup when it does not hold.
    Condition HasNotificationPermission;
};

/// Where each event leads from each screen of the dashboard.
class ParentalDashboardStateGraph : public ScreenStateGraph<ParentalDashboardScreens, ParentalDashboardEvents> {
public:
    explicit ParentalDashboardStateGraph(const ParentalDashboardNavigationConditions& conditions);
};

} // namespace Zorbel::Dashboard
