#pragma once

#include "dashboard/shell/DashboardAnalytics.h"
#include "dashboard/shell/DashboardNavigation.h"

namespace Zorbel::Dashboard {

/// What the controller of every screen can do.
class IParentalDashboardScreenController {
public:
    virtual ~IParentalDashboardScreenController() = default;
    virtual void RequestNextScreen() = 0;
    virtual void RequestPreviousScreen() = 0;
};

/// The base of the controller behind `Interface`.
template <std::derived_from<IParentalDashboardScreenController> Interface>
class ParentalDashboardScreenController : public Interface {
public:
    explicit ParentalDashboardScreenController(DashboardStateMachine& machine) : machine_(machine) {}

    void RequestNextScreen() override { Send(Event::Next); }
    void RequestPreviousScreen() override { Send(Event::Back); }

protected:
    using Event = ParentalDashboardEvents;

    /// For a tap.
    void Send(Event event, di::Installer extraBindings = {}) { SendRequest(machine_, event, std::move(extraBindings)); }
    /// For work that has finished. Nothing is sent once the screen has been left, where it would move another.
    void Force(Event event, di::Installer extraBindings = {}) {
        if (machine_.CurrentState().Value() == ownScreen_)
            machine_.ForceEvent(event, std::move(extraBindings));
    }

private:
    DashboardStateMachine& machine_;
    const ParentalDashboardScreens ownScreen_ = machine_.CurrentState().Value();
};

/// The base of a decorator that logs a screen's operations before it forwards them.
template <std::derived_from<IParentalDashboardScreenController> Interface>
class ScreenAnalyticsDecorator : public Interface {
public:
    ScreenAnalyticsDecorator(Interface& controller, DashboardLogger& logger)
        : controller_(controller), logger_(logger) {}

    void RequestNextScreen() override { controller_.RequestNextScreen(); }
    void RequestPreviousScreen() override { controller_.RequestPreviousScreen(); }

protected:
    /// Logs, and gives the controller to forward to: `Logged(ScreenEngagement_LogOut).Logout()`.
    Interface& Logged(ParentalDashboardAnalyticsEvent event) {
        logger_.LogEvent(event);
        return controller_;
    }

    Interface& controller_;
    DashboardLogger& logger_;
};

} // namespace Zorbel::Dashboard
