#pragma once

namespace di {
class Container;
}

namespace Zorbel {

/// Binds the languages, texts and typography, `ILocaleDateTimeFormatter` and `IContactLinkProvider`.
void LocalizationInstaller(di::Container& container);

} // namespace Zorbel
