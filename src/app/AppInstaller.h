#pragma once

namespace di {
class Container;
}

namespace Zorbel {

/// Binds everything that lives as long as the app, on top of the engine and the host.
void AppInstaller(di::Container& container);

} // namespace Zorbel
