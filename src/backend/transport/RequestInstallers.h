#pragma once

namespace di {
class Container;
}

namespace Vantrel {

/// Binds `IDisconnectedBackendRequestSender` and what carries its requests. Needs `Environment`, by the first request.
void DisconnectedRequestInstaller(di::Container& container);

/// Binds `IBackendRequestSender` in an account's container. Needs `IAccessTokenManager` and `AccountLifetime`.
void ConnectedRequestInstaller(di::Container& container);

} // namespace Vantrel
