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

#include <QUuid>
#include <algorithm>

namespace Vantrel {
namespace {

/// Whether the reply, if any, says nothing of what the backend did.
bool IsUnusable(const rx::Error& error) {
    return WentUnanswered(error) ||
           (rx::ErrorAs<HttpException>(error) && !rx::ErrorAs<ConnectionErrorException>(error));
}

/// The keys of the changes sent, by what they ask, until the backend has answered one: a change sent again after its
/// outcome was not known carries the same key, so that the backend takes it for the same.
class ChangeKeys {
public:
    QByteArray KeyFor(const Request& request) {
        const QByteArray identity = IdentityOf(request);
        if (const auto found = std::ranges::find(keys_, identity, &Entry::identity); found != keys_.end())
            return found->key;
        if (keys_.size() == kMost)
            keys_.erase(keys_.begin());
        return keys_.emplace_back(identity, QUuid::createUuid().toByteArray(QUuid::WithoutBraces)).key;
    }

    /// The backend has answered it: it was done, or refused and changed nothing. A PUT sets what it names, so once
    /// one is answered, an earlier one that is sent again is another change.
    void Answered(const Request& request) {
        const QByteArray identity = IdentityOf(request);
        const QByteArray target = request.Method() + ' ' + request.Endpoint().toUtf8() + '\n';
        std::erase_if(keys_, [&](const Entry& entry) {
            return entry.identity == identity || (request.Method() == "PUT" && entry.identity.startsWith(target));
        });
    }

private:
    static constexpr std::size_t kMost = 64;

    struct Entry {
        QByteArray identity;
        QByteArray key;
    };

    static QByteArray IdentityOf(const Request& request) {
        return request.Method() + ' ' + request.Endpoint().toUtf8() + '\n' + request.Body().value_or("");
    }

    std::vector<Entry> keys_;
};

class DisconnectedBackendRequestSender final : public IDisconnectedBackendRequestSender {
public:
    DisconnectedBackendRequestSender(NetworkRequestPerformer& performer, WebRequestBuilder& builder)
        : performer_(performer), builder_(builder) {}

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
    ChangeKeys keys_;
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
