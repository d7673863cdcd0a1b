#include "platform/engine/web/WebRequests.h"

#include "platform/engine/Guard.h"
#include "platform/engine/time/FrameLoop.h"

#include <QHostAddress>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace engine {
namespace {

constexpr int kLongestSilenceMs = 30'000;

class DirectToLoopback : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        const QString host = query.peerHostName();
        if (host == "localhost" || QHostAddress(host).isLoopback())
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

QNetworkReply* Start(QNetworkAccessManager& manager, const WebRequest& request) {
    QNetworkRequest sent(request.url);
    for (const auto& [name, value] : request.headers)
        sent.setRawHeader(name, value);
    sent.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    sent.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    sent.setTransferTimeout(kLongestSilenceMs);
    if (request.method == "GET")
        return manager.get(sent);
    if (request.method == "HEAD")
        return manager.head(sent);
    return manager.sendCustomRequest(sent, request.method, request.body.value_or(QByteArray()));
}

void Finish(QNetworkReply& reply, const rx::Observer<WebResponse>& observer) {
    WebResponse response{.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                         .headers = {reply.rawHeaderPairs().begin(), reply.rawHeaderPairs().end()},
                         .body = reply.isOpen() ? reply.readAll() : QByteArray()};
    // Qt counts an error status as an error too; its codes for those come after the connection's and the proxy's.
    const auto error = reply.error();
    if (error == QNetworkReply::NoError || (response.IsError() && error > QNetworkReply::UnknownProxyError))
        observer.Finish(response);
    else
        observer.OnError(WebError(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error)));
}

} // namespace

QByteArray HeaderValue(const WebHeaders& headers, const QByteArray& name) {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

WebRequests::WebRequests(FrameLoop& loop) : loop_(loop), manager_(std::make_unique<QNetworkAccessManager>()) {
    manager_->setProxyFactory(std::make_unique<DirectToLoopback>().release());
}

WebRequests::~WebRequests() = default;

rx::Observable<WebResponse> WebRequests::Send(const WebRequest& request) {
    if (request.url.scheme() != "http" && request.url.scheme() != "https")
        return rx::NextFrame(loop_).Then(rx::Throw<WebResponse>(WebError("Unsupported protocol")));

    return rx::Create<WebResponse>([this, request](const rx::Observer<WebResponse>& observer) {
        const QPointer reply = Start(*manager_, request);
        const auto exchange = std::make_shared<rx::Lifetime>();
        exchange->Add(loop_.Busy());
        // Deleting a reply ends its transfer. `abort` would too, but Qt complains when it crosses with a real error.
        exchange->Add([reply] {
            if (reply)
                reply->deleteLater();
        });

        QObject::connect(reply, &QNetworkReply::finished, reply,
                         [reply, observer] { Guard([&] { Finish(*reply, observer); }); });
        if (request.onProgress) {
            // Not downloadProgress, which drops updates. The body stays unread until the end, so this is all of it.
            QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, observer, report = request.onProgress] {
                const QVariant total = reply->header(QNetworkRequest::ContentLengthHeader);
                if (!observer.IsDisposed())
                    Guard([&] { report(reply->bytesAvailable(), total.isValid() ? total.toLongLong() : -1); });
            });
        }
        if (request.timeout) {
            // On both clocks: frames stop while the game is hidden, and stepped time runs far ahead of the machine's.
            const auto giveUp = [observer] { observer.OnError(WebError("Request timeout")); };
            exchange->Add(loop_.After(*request.timeout, giveUp));
            QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(*request.timeout), Qt::PreciseTimer, reply,
                               giveUp);
        }
        return [exchange] { exchange->Clear(); };
    });
}

} // namespace engine
