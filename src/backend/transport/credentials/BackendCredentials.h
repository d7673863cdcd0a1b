#pragma once

#include "platform/data/Enum.h"

#include <QByteArray>
#include <QString>

namespace Vantrel {

DATA_ENUM(BackendServer, Staging, Prod, China, Pact, Escrow, ChinaStaging);

/// What the host hands over at start to identify the app to the backend.
struct BackendCredentials {
    QString backendClientId;
    QString backendClientSecret;   ///< Base64 of the AES-CBC ciphertext; for `Escrow`, the secret itself.
    QString backendClientSecretIv; ///< 32 hexadecimal digits.
    BackendServer backendEnvironment = BackendServer::Staging;
};

/// The decoded credentials, with which every request is signed.
struct Environment {
    QString clientId;
    QByteArray clientSecret;
    BackendServer server = BackendServer::Staging;
};

} // namespace Vantrel
