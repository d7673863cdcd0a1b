#pragma once

namespace di {
class Container;
}

namespace Vantrel {

/// Binds the text and voice tables, the fonts, `SystemLocaleInfoProvider` and the language and country providers.
/// Needs `IPersistentKeyValueStorage` and `host::IDevice`.
void LanguageInstaller(di::Container& container);

/// Binds `FontTypographyMap`.
void TypographyInstaller(di::Container& container);

} // namespace Vantrel
