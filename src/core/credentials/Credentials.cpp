/*
 * Assembles the backend credentials from the host's settings and binds the finished value. The id,
 * the secret and its IV pass through as the strings found, and only the environment is
 * interpreted.
 */
#include "core/credentials/Credentials.h"

#include "foundation/tables/ScriptableDictionary.h"
#include "platform/di/Container.h"
#include "platform/host/Settings.h"

namespace Zorbel {

using Vantrel::BackendServer;

BackendServer ServerFromString(const QString& environment) {
    const Vantrel::ScriptableDictionary<QString, BackendServer> servers{
        {"staging", BackendServer::Staging},
        {"production", BackendServer::Prod},
        {"china", BackendServer::China},
        {"escrow", BackendServer::Escrow},
        {"chinastaging", BackendServer::ChinaStaging},
    };
    // The keys above must be lower case, since the input is lowered before the lookup:
    // "ProDuction" finds "production". Only whole names match, so "prod" finds nothing and throws.
    const auto server = servers.TryGetValue(environment.toLower());
    return server ? *server : throw std::invalid_argument("Unknown backend environment " + environment.toStdString());
}

Vantrel::BackendCredentials RetrieveCredentials(const host::Settings& settings) {
    return {.backendClientId = settings.Get("backend.clientId"),
            .backendClientSecret = settings.Get("backend.clientSecret"),
            .backendClientSecretIv = settings.Get("backend.clientSecretIv"),
            .backendEnvironment = ServerFromString(settings.Get("backend.environment"))};
}

void CredentialInstaller(di::Container& container) {
    // Resolves the settings during installation, so they must be bound before this installer runs.
    container.BindValue(RetrieveCredentials(container.Resolve<host::Settings>()));
}

} // namespace Zorbel
