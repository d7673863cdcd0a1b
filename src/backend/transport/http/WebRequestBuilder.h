#pragma once

#include "backend/transport/credentials/BackendCredentials.h"
#include "platform/di/Container.h"
#include "platform/engine/web/WebRequests.h"

namespace host {
class Settings;
}

namespace Vantrel {

class ICurrentLanguageProvider;
class Request;

/// What the backend is told about the app and the device.
struct DeviceParameter {
    QString appName;
    QString version;
    QString deviceModel;
    QString operatingSystem;
    QString architecture;

    QString ToUserAgent() const;
};

/// Addresses a request to the environment's host and signs it.
class WebRequestBuilder {
public:
    WebRequestBuilder(di::Lazy<Environment> environment, host::Settings& settings, DeviceParameter& device,
                      ICurrentLanguageProvider& language);

    /// Throws `CredentialsException` for as long as the credentials cannot be decoded.
    engine::WebRequest BuildRequest(const Request& request) const;

private:
    QUrl AbsoluteUrl(const QString& endpoint) const;

    di::Lazy<Environment> environment_;
    const host::Settings& settings_;
    const DeviceParameter& device_;
    ICurrentLanguageProvider& language_;
};

} // namespace Vantrel
