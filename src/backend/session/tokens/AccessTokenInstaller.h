#pragma once

namespace di {
class Container;
}

namespace Vantrel {

class IBackendDB;

/// Removes them, so that nobody is logged in any more.
void ForgetAccessToken(IBackendDB& database);

/// Binds `IAccessTokenManager` in an account's container.
void AccessTokenInstaller(di::Container& container);

} // namespace Vantrel
