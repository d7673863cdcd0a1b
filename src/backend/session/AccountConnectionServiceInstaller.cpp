/*
 * Joins the account SDK to the app container while keeping the SDK's own bindings in a container
 * of its own. `Sdk` owns that inner container, and the app reaches it through one shared `Sdk`
 * object. Two kinds of binding lead out of it: the connection service, which stays the same for
 * the whole run, and lookups that ask anew for the account or profile of the moment. The lookups
 * give null while nobody is logged in, so code that is injected then has to allow for it.
 */
#include "backend/session/AccountConnectionServiceInstaller.h"

#include "backend/session/IRemindersFacade.h"
#include "backend/session/SignOutNotice.h"
#include "backend/session/connection/AccountConnectionFacade.h"
#include "backend/session/connection/CurrentModules.h"
#include "backend/session/login/MagicLinkLoginManager.h"
#include "backend/session/login/SMSCodeLoginManager.h"
#include "backend/session/pictures/BackendPictureLoader.h"
#include "backend/transport/RequestInstallers.h"
#include "backend/transport/account/InjectionID.h"
#include "backend/transport/credentials/VantrelEncryptor.h"
#include "backend/transport/database/PersistentTomebase.h"
#include "foundation/logging/CrashLogger.h"
#include "foundation/logging/Logger.h"
#include "foundation/notifications/NotificationScheduler.h"
#include "platform/engine/storage/Storage.h"
#include "platform/host/Application.h"
#include "platform/host/Settings.h"
#include "playerdata/brushings/IBrushingFacade.h"
#include "playerdata/profiles/ProfileListObserver.h"
#include "playerdata/progress/ExternalAppDataMerger.h"

namespace Vantrel {
namespace {

using namespace Webservices;

void WebservicesSdkInstaller(di::Container& sdk) {
    sdk.Bind<AccountConnectionFacade>();
    sdk.Bind<MagicLinkLoginManager>();
    sdk.Bind<SMSCodeLoginManager>();
    // The logger and the storage are only tried for, so the database can be made without them.
    sdk.BindFactory<PersistentTomebase>([](di::Container& container) {
           return std::make_unique<PersistentTomebase>(
               container.Resolve<host::IApplication>().DataFolder() + "/AppDatabase.db",
               container.TryResolve<ILogger>(), container.TryResolve<engine::Storage>());
       })
        .As<IBackendDB>();
    // These three are defaults, which give way to what the game has bound.
    sdk.BindValue(ExternalAppDataConflictSolver(&LatestCopyWins)).IfNotBound();
    sdk.BindValue(ExternalAppDataReader(&IsJsonObject)).IfNotBound();
    sdk.BindValue(ExternalAppDataCoverage(&CoversAnything)).IfNotBound();
    DisconnectedRequestInstaller(sdk);
    sdk.Bind<CurrentModules>();
}

/// The SDK's own container, which keeps the database and the senders out of the game's sight.
class Sdk {
public:
    /// Whatever the SDK and its accounts use of the app container is made now, so that it is destroyed after them.
    Sdk(di::Container& app, INotificationScheduler&) : container_(&app) {
        WebservicesSdkInstaller(container_);
        Connection();
    }

    AccountConnectionFacade& Connection() { return container_.Resolve<AccountConnectionFacade>(); }

    // `part` names the accessor of one module, such as `&ConnectedAccountModules::Brushings`. The
    // result shares ownership, so a caller may hold it past the logout.
    template <class Part>
    std::shared_ptr<Part> Current(Part& (ConnectedAccountModules::*part)()) {
        return container_.Resolve<CurrentModules>().Follow(part).Value();
    }

private:
    di::Container container_;
};

// A lookup rather than a single binding: a kept result would still be the former account's after
// another login.
template <class Part>
void BindCurrent(di::Container& app, Part& (ConnectedAccountModules::*part)()) {
    app.BindLookup<Part>([part](di::Container& c) { return c.Resolve<Sdk>().Current(part); });
}

// Null in two cases: there is no profile list because nobody is logged in, or the list has no
// current profile.
ProfilePtr CurrentProfile(di::Container& app) {
    const auto profiles = app.Resolve<IAccountConnectionService>().Profiles().Value();
    return profiles ? profiles->CurrentProfile().Value() : nullptr;
}

// Hands out a copy of the property's value at the time of the injection. If it is 120 then and the
// profile changes to 180, the holder still has 120; whoever needs the change must watch the
// property or be injected again.
template <class Value>
void BindProfileValue(di::Container& app, const char* id, rx::ReactiveProperty<Value>& (IProfile::*property)()) {
    const auto lookup = [property](di::Container& c) {
        const ProfilePtr profile = CurrentProfile(c);
        return profile ? std::make_shared<Value>(std::invoke(property, *profile).Value()) : nullptr;
    };
    app.BindLookup<Value>(lookup).WithId(id);
}

// Bound as a factory, so it runs when an `Environment` is asked for and not during the install.
// The settings and the credentials need to be bound only by then.
std::unique_ptr<Environment> DecodeEnvironment(di::Container& app) {
    const auto& settings = app.Resolve<host::Settings>();
    const VantrelEncryptor encryptor(settings.Find("backend.keyPiece1").value_or(QString()),
                                     settings.Find("backend.keyPiece2").value_or(QString()));
    return std::make_unique<Environment>(encryptor.DecodeCredentials(app.Resolve<BackendCredentials>()));
}

} // namespace

void AccountConnectionServiceInstaller(di::Container& container) {
    container.Bind<EmptyCrashLogger>().As<ICrashLogger>().IfNotBound();
    container.Bind<SignOutNotice>();

    container.Bind<BackendPictureLoader>().As<IProfilePictureLoader>();
    // Comes after the binding that it wraps: whoever asks for the loader gets the cache, with the
    // backend loader behind it.
    container.Decorate<IProfilePictureLoader, BackendPictureCacheLoader>();
    container
        .BindFactory<ProfileListObserver>([](di::Container& c) {
            return std::make_unique<ProfileListObserver>(c.Resolve<IAccountConnectionService>().Profiles());
        })
        .As<IProfileListObserver>();

    // A copy of the service's own `CurrentFacade`. It has the same function to read with, so
    // `Value` gives the facade of the moment and not the one present at the copying.
    container.BindFactory<CurrentFacade<IExternalAppDataFacade>>([](di::Container& c) {
        return std::make_unique<CurrentFacade<IExternalAppDataFacade>>(
            c.Resolve<IAccountConnectionService>().ExternalAppData());
    });
    BindCurrent(container, &ConnectedAccountModules::Account);
    BindCurrent(container, &ConnectedAccountModules::Profile);
    BindCurrent(container, &ConnectedAccountModules::Brushings);
    BindCurrent(container, &ConnectedAccountModules::Reminders);
    BindCurrent(container, &ConnectedAccountModules::Lifetime);
    container.BindLookup<IProfile>(&CurrentProfile);
    BindProfileValue(container, InjectionID::kBrushingDuration, &IProfile::BrushingDuration);
    BindProfileValue(container, InjectionID::kPauseToSpit, &IProfile::PauseToSpit);

    container.Bind<Sdk>();
    container
        .BindFactory<AccountConnectionFacade>([](di::Container& c) {
            // The pointer leads to the facade but shares ownership of the whole `Sdk`. The facade
            // belongs to the inner container, so it must not get an owner of its own, and holding
            // it has to keep that container alive.
            const auto sdk = c.ResolveShared<Sdk>();
            return std::shared_ptr<AccountConnectionFacade>(sdk, &sdk->Connection());
        })
        .As<IAccountConnectionService, IPrivateAccountConnectionFacade>()
        .Eager();
    container.BindFactory<Environment>(&DecodeEnvironment);
}

} // namespace Vantrel
