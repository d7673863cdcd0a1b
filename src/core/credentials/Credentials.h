#pragma once

#include "backend/transport/credentials/BackendCredentials.h"

namespace di {
class Container;
}
namespace host {
class Settings;
}

namespace Zorbel {

/// Ignores case. Throws `std::invalid_argument` for an unknown environment: there is no safe one to fall back on.
Vantrel::BackendServer ServerFromString(const QString& environment);

/// The secret stays encrypted. Throws if a setting is missing.
Vantrel::BackendCredentials RetrieveCredentials(const host::Settings& settings);

/// Reads the credentials at once, so that a game without them does not start.
void CredentialInstaller(di::Container& container);

} // namespace Zorbel
