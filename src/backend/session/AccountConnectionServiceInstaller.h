#pragma once

namespace di {
class Container;
}

namespace Vantrel {

/// Puts the SDK into the app container.
///
/// For the whole run it binds `IAccountConnectionService`, `IPrivateAccountConnectionFacade`, `IProfileListObserver`,
/// `IProfilePictureLoader`, `CurrentFacade<IExternalAppDataFacade>` and `SignOutNotice`.
///
/// Looked up at each injection, and not bound while nobody is logged in, are `IAccountFacade`, `IProfileFacade`,
/// `IBrushingFacade`, `IRemindersFacade`, `AccountLifetime`, the current `IProfile` and its two values of
/// InjectionID.h. Take them by reference, or by pointer where there may be none: they stay valid past a logout.
///
/// It needs the host, `engine::Clock`, `rx::IScheduler`, `engine::IWebRequests`, `BackendCredentials`,
/// `IPersistentKeyValueStorage`, `INotificationScheduler`, `ILogger` and `ICurrentLanguageProvider`, and uses the
/// game's `ICrashLogger`, `ExternalAppDataConflictSolver`, `ExternalAppDataReader` and `ExternalAppDataCoverage` if
/// those are bound.
void AccountConnectionServiceInstaller(di::Container& container);

} // namespace Vantrel
