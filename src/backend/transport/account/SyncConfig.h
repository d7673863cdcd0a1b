#pragma once

#include <QString>

namespace Vantrel::SyncConfig {

/// The preference in which a birthday waits on the device for parental consent. Write it with
/// `BackendDateParser::ToBackendDateString`.
inline const QString LocalBirthdateKey = "LocalBirthdate";

} // namespace Vantrel::SyncConfig
