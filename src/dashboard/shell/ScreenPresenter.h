#pragma once

#include "platform/engine/nodes/Node.h"

namespace Zorbel::Dashboard {

/// The root of every screen's blueprint, whose page emits `backClicked`.
class DashboardScreen : public engine::Node {
    Q_OBJECT

Q_SIGNALS:
    void backClicked();

protected:
    /// Joins the screen's controls to its controller.
    virtual void SetupNavigationTrigger() = 0;

private:
    void Start() final { SetupNavigationTrigger(); }
};

/// A screen over the controller behind `Interface`.
template <class Interface>
class ParentalDashboardScreenPresenter : public DashboardScreen {
protected:
    /// Binds the screen's controller, behind its analytics decorator if it has one.
    template <class Controller, class... Decorators>
    static void InstallController(di::Container& container) {
        container.Bind<Controller>().template As<Interface>();
        (container.Decorate<Interface, Decorators>(), ...);
    }

    engine::Injected<Interface> controller_{this};
};

} // namespace Zorbel::Dashboard
