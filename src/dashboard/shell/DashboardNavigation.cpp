/*
 * Binds what a Handover carries into the next screen's container, leaving unset members unbound,
 * and sends events to the state machine.
 */
#include "dashboard/shell/DashboardNavigation.h"

#include "core/navigation/NavigationGraph.h"

namespace Zorbel::Dashboard {

void Handover::operator()(di::Container& screen) const {
    if (profile)
        screen.BindShared(profile);
    if (origin)
        screen.BindValue(*origin);
    if (brushingDate)
        screen.BindValue(*brushingDate);
}

// Only a PreconditionException is absorbed; other exceptions reach the caller.
void SendRequest(DashboardStateMachine& machine, ParentalDashboardEvents event, di::Installer extraBindings) {
    try {
        machine.HandleEvent(event, std::move(extraBindings));
    } catch (const PreconditionException&) {
        // The screen stays, under the precondition's popup.
    }
}

} // namespace Zorbel::Dashboard
