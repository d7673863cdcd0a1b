#pragma once

namespace di {
class Container;
}

namespace Vantrel {

/// Binds `IAccountFacade` and the account's id in an account's container.
void AccountInstaller(di::Container& container);

} // namespace Vantrel
