#pragma once

#include "backend/transport/account/AccountLifetime.h"
#include "platform/di/Container.h"

namespace Vantrel {

struct BackendAccount;
class IAccountFacade;
class IBrushingFacade;
class IExternalAppDataFacade;
class IProfileFacade;
class IRemindersFacade;

/// Everything that exists once per logged-in account, in a container of its own.
class ConnectedAccountModules {
public:
    /// With the reply of a login or sign-up, the stores seed the database from it; without, they load from there.
    ConnectedAccountModules(di::Container& sdk, const BackendAccount* login);

    AccountLifetime& Lifetime() { return lifetime_; }
    IAccountFacade& Account() { return container_.Resolve<IAccountFacade>(); }
    IProfileFacade& Profile() { return container_.Resolve<IProfileFacade>(); }
    IBrushingFacade& Brushings() { return container_.Resolve<IBrushingFacade>(); }
    IExternalAppDataFacade& ExternalAppData() { return container_.Resolve<IExternalAppDataFacade>(); }
    IRemindersFacade& Reminders() { return container_.Resolve<IRemindersFacade>(); }

private:
    AccountLifetime lifetime_;
    di::Container container_;
    /// The work must end before the objects that it refers to, also when the constructor throws.
    rx::Subscription cancelWork_{[this] { lifetime_.CancelWork(); }};
};

} // namespace Vantrel
