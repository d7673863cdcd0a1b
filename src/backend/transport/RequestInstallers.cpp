#include "backend/transport/RequestInstallers.h"

#include "backend/transport/account/AccountLifetime.h"
#include "backend/transport/http/BackendExceptions.h"
#include "backend/transport/http/Headers.h"
#include "backend/transport/http/NetworkRequestPerformer.h"
#include "backend/transport/http/WebRequestBuilder.h"
#include "backend/transport/requests/RequestSenders.h"
#include "platform/di/Container.h"
#include "platform/host/Application.h"
#include "platform/host/Device.h"

namespace Vantrel {
namespace {

class DisconnectedBackendRequestSender final : public IDisconnectedBackendRequestSender {
public:
    DisconnectedBackendRequestSender(NetworkRequestPerformer& performer, WebRequestBuilder& builder)
        : performer_(performer), builder_(builder) {}

    rx::Observable<QByteArray> Exchange(const Request& request) override {
        return rx::Defer([this, request] { return performer_.SendRequest(builder_.BuildRequest(request)); });
    }

private:
    NetworkRequestPerformer& performer_;
    WebRequestBuilder& builder_;
};

class ConnectedBackendRequestSender final : public IBackendRequestSender {
public:
    ConnectedBackendRequestSender(DisconnectedBackendRequestSender& sender, IAccessTokenManager& tokenManager,
                                  AccountLifetime& account)
        : sender_(sender), tokenManager_(tokenManager), account_(account) {}

    /// The backend, not the device's clock, knows when a token has run out. A request that it refused for its token
    /// changed nothing there, so it is sent once more with a refreshed one.
    rx::Observable<QByteArray> Exchange(const Request& request) override {
        const auto send = [this, request](const QString& token) {
            return sender_.Exchange(Request(request).AddHeader(Header::kAccessToken, token.toUtf8()));
        };
        const auto sendRenewing = [this, send](const QString& token) {
            return send(token).Catch<ConnectionErrorException>(
                [this, send, token](const ConnectionErrorException& error) {
                    if (error.ErrorID() != ConnectionErrorID::InvalidAccessToken)
                        return rx::Throw<QByteArray>(error);
                    return tokenManager_.TokenInPlaceOf(token).SelectMany(send);
                });
        };
        return account_.Guard(tokenManager_.CurrentAccessToken().SelectMany(sendRenewing));
    }

private:
    DisconnectedBackendRequestSender& sender_;
    IAccessTokenManager& tokenManager_;
    AccountLifetime& account_;
};

} // namespace

void DisconnectedRequestInstaller(di::Container& container) {
    const auto& application = container.Resolve<host::IApplication>();
    const auto& device = container.Resolve<host::IDevice>();
    container.BindValue(DeviceParameter{.appName = application.Name(),
                                        .version = application.Version(),
                                        .deviceModel = device.Model(),
                                        .operatingSystem = device.OperatingSystem(),
                                        .architecture = sizeof(void*) == 8 ? "64 bits" : "32 bits"});
    container.Bind<DisconnectedBackendRequestSender>().As<IDisconnectedBackendRequestSender>();
    container.Bind<WebRequestBuilder>();
    container.Bind<NetworkRequestPerformer>();
}

void ConnectedRequestInstaller(di::Container& container) {
    container.Bind<ConnectedBackendRequestSender>().As<IBackendRequestSender>();
}

} // namespace Vantrel
