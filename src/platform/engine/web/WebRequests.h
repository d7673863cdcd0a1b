#pragma once

#include "platform/rx/Observable.h"

#include <QByteArray>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QNetworkAccessManager;

namespace engine {

class FrameLoop;

using WebHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

/// The value of the header of that name, in whichever case; null if there is none.
QByteArray HeaderValue(const WebHeaders& headers, const QByteArray& name);

struct WebRequest {
    QByteArray method = "GET";
    QUrl url{}; ///< http or https.
    WebHeaders headers{};
    std::optional<QByteArray> body{};
    /// Never sent again when the connection drops before the reply, whatever the method: for a request that spends
    /// something that works once, which a copy would find spent.
    bool sentOnce = false;
    /// For the whole exchange. Without one, a request still fails after half a minute of silence.
    std::optional<rx::Duration> timeout{};
    /// `total` is -1 while it is unknown.
    std::function<void(qint64 received, qint64 total)> onProgress{};
};

struct WebResponse {
    int status = 0;
    WebHeaders headers;
    QByteArray body;

    bool IsError() const { return status >= 400; }
};

/// No whole reply came. The text never quotes the URL, which may hold secrets.
class WebError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class IWebRequests {
public:
    virtual ~IWebRequests() = default;

    /// Sends on each subscription and gives the one reply, whatever its status, or fails with `WebError`; never inside
    /// the call. Unsubscribing aborts. A redirect is followed only within the same origin. Only a method that is safe
    /// to repeat (GET, HEAD, PUT, OPTIONS) may be sent again when the connection drops before the reply, and only
    /// unless the request is `sentOnce`.
    virtual rx::Observable<WebResponse> Send(const WebRequest& request) = 0;
};

/// Requests over Qt Network. Stepped time waits for them.
class WebRequests final : public IWebRequests {
public:
    explicit WebRequests(FrameLoop& loop);
    ~WebRequests() override;

    rx::Observable<WebResponse> Send(const WebRequest& request) override;

private:
    FrameLoop& loop_;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

} // namespace engine
