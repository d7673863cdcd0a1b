#pragma once

#include "dashboard/shell/ScreenController.h"

namespace Zorbel::Dashboard {

/// The base of the two screens that choose a toothbrush, which pass on the child and the origin that they were given.
template <class Interface>
class ToothbrushFlowController : public ParentalDashboardScreenController<Interface> {
public:
    ToothbrushFlowController(DashboardStateMachine& machine, Vantrel::ProfilePtr profile,
                             const ParentalDashboardScreens* previousScreen)
        : ParentalDashboardScreenController<Interface>(machine), received_{std::move(profile),
                                                                           previousScreen
                                                                               ? std::optional(*previousScreen)
                                                                               : std::nullopt} {}

protected:
    /// `event`, unless the child has only just been created: that flow ends at the profiles.
    ParentalDashboardEvents OrProfiles(ParentalDashboardEvents event) const {
        return received_.origin == ParentalDashboardScreens::ProfileCreation ? ParentalDashboardEvents::GoToProfiles
                                                                             : event;
    }

    const Handover received_;
};

} // namespace Zorbel::Dashboard
