#include "backend/transport/RequestInstallers.h"

#include "backend/transport/account/AccountLifetime.h"
#include "backend/transport/http/BackendExceptions.h"
#include "backend/transport/http/Headers.h"
#include "backend/transport/http/NetworkRequestPerformer.h"
#include "backend/transport/http/WebRequestBuilder.h"
#include "backend/transport/requests/RequestSenders.h"
#include "backend/transport/requests/UnansweredChanges.h"
#include "platform/di/Container.h"
#include "platform/host/Application.h"
#include "platform/host/Device.h"

namespace Vantrel {
namespace {

/// Whether the reply, if any, says nothing of what the backend did.
bool IsUnusable(const rx::Error& error) {
    return WentUnanswered(error) ||
           (rx::ErrorAs<HttpException>(error) && !rx::ErrorAs<ConnectionErrorException>(error));
}

class DisconnectedBackendRequestSender final : public IDisconnectedBackendRequestSender {
public:
    DisconnectedBackendRequestSender(NetworkRequestPerformer& performer, WebRequestBuilder& builder,
                                     UnansweredChanges& keys)
        : performer_(performer), builder_(builder), keys_(keys) {}

    /// A change that gets no usable reply is sent once more, with the same key; what the backend did is then known
    /// from the copy's reply, or it is not known at all.
    rx::Observable<QByteArray> Exchange(const Request& request) override {
        if (!request.Changes())
            return Send(request);
        return rx::Defer([this, request] {
            const Request keyed = Request(request).AddHeader(Header::kRepeatKey, keys_.KeyFor(request));
            const bool repeats = request.Changes()->repeater == Repeater::Sender;
            return Send(keyed)
                .Catch<rx::Error>([this, keyed, repeats](const rx::Error& error) {
                    if (!repeats || !IsUnusable(error))
                        return rx::Throw<QByteArray>(error);
                    // Gone offline meanwhile, the copy leaves nothing to know by either.
                    return Send(keyed).Catch<rx::Error>([](const rx::Error& again) {
                        const bool unknown = IsUnusable(again) || rx::ErrorAs<NetworkUnreachableException>(again);
                        return unknown ? rx::Throw<QByteArray>(OutcomeUnknownException())
                                       : rx::Throw<QByteArray>(again);
                    });
                })
                // A reader may leave at the first value, before the end.
                .Do([this, request](const QByteArray&) { keys_.Answered(request); })
                .DoOnCompleted([this, request] { keys_.Answered(request); })
                .DoOnError([this, request](const rx::Error& error) {
                    // A refused token says nothing of an earlier copy, which may yet arrive.
                    const auto* refusal = rx::ErrorAs<ConnectionErrorException>(error);
                    if (refusal && refusal->ErrorID() != ConnectionErrorID::InvalidAccessToken)
                        keys_.Answered(request);
                });
        });
    }

private:
    rx::Observable<QByteArray> Send(const Request& request) {
        return rx::Defer([this, request] { return performer_.SendRequest(builder_.BuildRequest(request)); });
    }

    NetworkRequestPerformer& performer_;
    WebRequestBuilder& builder_;
    UnansweredChanges& keys_;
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
    container.Bind<UnansweredChanges>();
    container.Bind<NetworkRequestPerformer>();
}

void ConnectedRequestInstaller(di::Container& container) {
    container.Bind<ConnectedBackendRequestSender>().As<IBackendRequestSender>();
}

} // namespace Vantrel
