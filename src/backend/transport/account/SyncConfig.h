#pragma once

#include <QString>

namespace Vantrel::SyncConfig {

/// The preference in which a birthday waits on the device for parental consent. Write it with
/// `BackendDateParser::ToBackendDateString`.
inline const QString LocalBirthdateKey = "LocalBirthdate";
/// The preference that holds the address or number that the family last signed up or logged in with.
inline const QString LastAccountIdentifierKey = "LastAccountIdentifier";

} // namespace Vantrel::SyncConfig
