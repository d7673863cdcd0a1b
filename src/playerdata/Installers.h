#pragma once

namespace di {
class Container;
}

// These fill the container of a logged-in account. They need bound there or above: `IBackendDB`,
// `IBackendRequestSender`, `AccountLifetime`, `engine::Clock` and the account's id.

namespace Vantrel {

/// Binds `IProfileFacade` and the profile list. Also needs `INotificationScheduler` and, at a login, its reply.
void ProfileInstaller(di::Container& container);
/// Binds `IBrushingFacade`.
void BrushingInstaller(di::Container& container);
/// Binds `IExternalAppDataFacade`. Also needs `ProfileInstaller`, `rx::IScheduler` and the conflict solver.
void ExternalAppDataInstaller(di::Container& container);

} // namespace Vantrel
