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

/// Besides GET and HEAD, where a copy changes nothing and is answered as the first was. A second DELETE changes
/// nothing either, but is answered "not found", which would report a deletion that was carried out as a failure.
bool IsSafeToRepeat(const QByteArray& method) {
    return method == "PUT" || method == "OPTIONS";
}

/// A body that can be read only once.
class OneTimeBody final : public QIODevice {
public:
    explicit OneTimeBody(QByteArray bytes) : bytes_(std::move(bytes)) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return bytes_.size() - read_ + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 most) override {
        const qint64 count = std::min(most, bytes_.size() - read_);
        std::copy_n(bytes_.constData() + read_, count, data);
        read_ += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray bytes_;
    qint64 read_ = 0;
};

QNetworkReply* Start(QNetworkAccessManager& manager, const WebRequest& request) {
    QNetworkRequest sent(request.url);
    for (const auto& [name, value] : request.headers)
        sent.setRawHeader(name, value);
    sent.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    sent.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    sent.setTransferTimeout(kLongestSilenceMs);
    const QByteArray body = request.body.value_or(QByteArray());
    if (!request.sentOnce) {
        if (request.method == "GET")
            return manager.get(sent);
        if (request.method == "HEAD")
            return manager.head(sent);
        if (IsSafeToRepeat(request.method))
            return manager.sendCustomRequest(sent, request.method, body);
    }
    // Qt sends a request again, unasked, when its connection closes before any reply. The backend may have carried
    // it out already, so a request that must not be repeated gets a body that cannot be read twice, empty as it may
    // be: the drop is then an error like any other.
    sent.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    sent.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* once = new OneTimeBody(body);
    QNetworkReply* reply = manager.sendCustomRequest(sent, request.method, once);
    once->setParent(reply);
    return reply;
}

/// Whether the connection closed before the body that the reply announced had all come. Qt finishes such a reply
/// without an error when it sees the close in the same read as the last bytes, as it would a reply of no stated length.
/// A body that Qt inflated is not checked, as its length was the wire's; nor is a HEAD's, which announces a body not
/// sent.
bool EndedShort(const QNetworkReply& reply, const WebResponse& response) {
    const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
    return announced.isValid() && reply.operation() != QNetworkAccessManager::HeadOperation &&
           !reply.hasRawHeader("Content-Encoding") && response.body.size() < announced.toLongLong();
}

void Finish(QNetworkReply& reply, const rx::Observer<WebResponse>& observer) {
    WebResponse response{.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                         .headers = {reply.rawHeaderPairs().begin(), reply.rawHeaderPairs().end()},
                         .body = reply.isOpen() ? reply.readAll() : QByteArray()};
    // Qt counts an error status as an error too; its codes for those come after the connection's and the proxy's.
    const auto error = reply.error();
    const bool answered =
        error == QNetworkReply::NoError || (response.IsError() && error > QNetworkReply::UnknownProxyError);
    if (answered && !EndedShort(reply, response))
        return observer.Finish(response);
    const auto closed = answered ? QNetworkReply::RemoteHostClosedError : error;
    observer.OnError(WebError(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(closed)));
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
            const auto giveUp = [this, observer] {
                if (observer.IsDisposed())
                    return;
                loop_.GaveUp();
                observer.OnError(WebError("Request timeout"));
            };
            exchange->Add(loop_.After(*request.timeout, giveUp));
            QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(*request.timeout), Qt::PreciseTimer, reply,
                               giveUp);
        }
        return [exchange] { exchange->Clear(); };
    });
}

} // namespace engine
