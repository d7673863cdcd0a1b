#pragma once

namespace di {
class Container;
}

namespace Zorbel {

/// Binds the app's `ILogger` with its file in the data folder and its console, and `IBuildInformation`. Install it
/// before anything that logs, so that the file is opened first and closed last.
void DebugInstaller(di::Container& container);

} // namespace Zorbel
