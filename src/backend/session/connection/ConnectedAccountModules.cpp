#include "backend/session/connection/ConnectedAccountModules.h"

#include "backend/session/account/AccountInstaller.h"
#include "backend/session/reminders/RemindersFacade.h"
#include "backend/session/tokens/AccessTokenInstaller.h"
#include "backend/transport/RequestInstallers.h"
#include "backend/transport/account/BackendAccount.h"
#include "backend/transport/account/InjectionID.h"
#include "backend/transport/database/AccountDB.h"
#include "playerdata/Installers.h"

namespace Vantrel {

ConnectedAccountModules::ConnectedAccountModules(di::Container& sdk, const BackendAccount* login) : container_(&sdk) {
    container_.BindInstance(lifetime_);
    container_.BindShared<IBackendDB>(std::make_shared<AccountDB>(sdk.Resolve<IBackendDB>(), lifetime_));
    if (login)
        container_.BindValue(*login).WithId(Webservices::InjectionID::kInit);
    AccessTokenInstaller(container_);
    ConnectedRequestInstaller(container_);
    AccountInstaller(container_);
    ProfileInstaller(container_);
    BrushingInstaller(container_);
    ExternalAppDataInstaller(container_);
    container_.Bind<RemindersFacade>().As<IRemindersFacade>();

    // Built now, the account first, so that whatever is wrong with the reply or the stored records shows here.
    Account();
    Profile();
    ExternalAppData();
    Brushings();
    Reminders();
    container_.Start();
}

} // namespace Vantrel
