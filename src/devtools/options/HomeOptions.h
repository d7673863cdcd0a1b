#pragma once

namespace di {
class Container;
}

namespace Zorbel::DevTools {

/// Binds the rows of Home's menu, which act on the logged-in account. It needs an `ISecretMenuTrigger`.
void HomeSecretMenuInstaller(di::Container& container);

} // namespace Zorbel::DevTools
