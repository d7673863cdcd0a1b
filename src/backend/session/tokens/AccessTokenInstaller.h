#pragma once

namespace di {
class Container;
}

namespace Vantrel {

/// Binds `IAccessTokenManager` in an account's container.
void AccessTokenInstaller(di::Container& container);

} // namespace Vantrel
