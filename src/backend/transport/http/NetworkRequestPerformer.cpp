/*
 * Sends one request and turns whatever comes of it into a body, an empty completion or a typed
 * exception. `SendRequest` checks that the device is online, logs the masked request and hands it
 * to the web layer; a transport error becomes a `NetworkException`, and a reply goes on to
 * `OnReply`. That method sorts replies into the backend's answers, its refusals with an error id,
 * and anything else. Failures are told to the crash logger before they are thrown.
 */
#include "backend/transport/http/NetworkRequestPerformer.h"

#include "backend/transport/http/BackendExceptions.h"
#include "backend/transport/http/Headers.h"
#include "backend/transport/http/Masking.h"
#include "foundation/logging/CrashLogger.h"
#include "foundation/logging/Logger.h"
#include "platform/data/Json.h"
#include "platform/host/Device.h"

namespace Vantrel {
namespace {

constexpr char kLogTag[] = "Network";
constexpr char kFailure[] = "Failed with HTTP code {0} with message {1}\nfor request {2}";
// Unlike `kFailure`, this has a place for the backend's error id, in the brackets, so the request
// moves to {3}.
constexpr char kRefusal[] = "Failed with HTTP code {0} with message {1} ({2})\nfor request {3}";
constexpr std::chrono::seconds kTimeout{10};
constexpr int kNoContent = 204;

/// What is read of the backend's error body.
struct BackendError {
    int internal_error_code = 0;
    QString display_message;
    std::optional<qint64> retry_after; // Seconds.
    DATA_FIELDS(internal_error_code, display_message, retry_after)
};

std::optional<BackendError> ReadBackendError(const QByteArray& body) {
    try {
        // A body that does not fit gives nothing instead of an exception, so that `OnReply` can
        // fall back to a plain `HttpException`.
        return data::Deserialize<BackendError>(body);
    } catch (const data::JsonError&) {
        return std::nullopt;
    }
}

/// The backend answers in JSON, or with nothing at all. What begins as its objects and lists do is its own, spoilt as
/// it may be: the caller's reader judges that.
bool IsBackendAnswer(const QByteArray& body) {
    // An empty or blank body passes, and so does a bare JSON value such as 12. A broken "{abc"
    // passes too, while "<html>" is turned down.
    const QByteArray text = body.trimmed();
    return text.isEmpty() || text.startsWith('{') || text.startsWith('[') ||
           data::Json::accept(text.begin(), text.end());
}

QString Summary(const engine::WebRequest& request) {
    return request.method + ' ' + Masking::MaskedUrl(request.url).toString();
}

QString RequestLine(const engine::WebRequest& request) {
    // Headers are read from the masked copy, never from `request`, so credentials appear as the
    // mask. The body is gone from that copy, which is why its size in bytes comes from the
    // original.
    const engine::WebRequest masked = Masking::MaskedRequest(request);
    const auto header = [&](const char* name) { return QString::fromUtf8(engine::HeaderValue(masked.headers, name)); };
    return request.method + ": " + masked.url.toString() + "\nAccept-Language: " + header(Header::kAcceptLanguage) +
           "\nUser-Agent: " + header(Header::kUserAgent) + "\nClient ID: " + header(Header::kClientId) +
           "\nClient Signature: " + header(Header::kClientSignature) +
           "\nAccess Token: " + header(Header::kAccessToken) + "\n" +
           (request.body ? "content: " + QString::number(request.body->size()) : "");
}

} // namespace

NetworkRequestPerformer::NetworkRequestPerformer(engine::IWebRequests& web, host::INetwork& network, ILogger& logger,
                                                 ICrashLogger& crashLogger)
    : web_(web), network_(network), logger_(logger), crashLogger_(crashLogger) {}

// Hands the exception back so that a caller can report and throw in one expression. Being a
// template, it keeps the concrete type, which those who catch by type depend on.
template <class Exception>
Exception NetworkRequestPerformer::Reported(Exception exception, const engine::WebRequest& request) {
    crashLogger_.LogError(exception, Masking::MaskedRequest(request));
    return exception;
}

rx::Observable<QByteArray> NetworkRequestPerformer::SendRequest(engine::WebRequest request) {
    request.timeout = kTimeout;
    // Deferred, so the network check, the log line and the sending happen anew at each
    // subscription, not when the observable is made. The lambdas hold a bare `this`: the performer
    // must outlive the subscriptions.
    return rx::Defer([this, request] {
        if (network_.InternetReachability() == host::Reachability::NotReachable) {
            crashLogger_.LogError(NetworkUnreachableException());
            return rx::Throw<QByteArray>(NetworkUnreachableException());
        }
        logger_.LogInfo(kLogTag, RequestLine(request), true);
        // The catch stands before `SelectMany`, so it handles only errors of the sending itself;
        // what `OnReply` throws passes on unchanged.
        return web_.Send(request)
            .Catch<engine::WebError>([this, request](const engine::WebError& error) {
                logger_.LogWarning(
                    kLogTag, "Network error: " + QString(error.what()) + " for request " + Summary(request), true);
                return rx::Throw<engine::WebResponse>(Reported(NetworkException(error.what()), request));
            })
            .SelectMany([this, request](const engine::WebResponse& reply) { return OnReply(request, reply); });
    });
}

rx::Observable<QByteArray> NetworkRequestPerformer::OnReply(const engine::WebRequest& request,
                                                            const engine::WebResponse& reply) {
    const QString status = QString::number(reply.status);
    // Counts UTF-16 units of the decoded text, not bytes: a two-byte "é" counts as 1.
    const QString length = QString::number(QString::fromUtf8(reply.body).size());
    if (!reply.IsError() && IsBackendAnswer(reply.body)) {
        logger_.Log(LogLevel::Info, kLogTag, "Server answered with code {0} and content {1}", true, {status, length});
        // Status 204 completes without a value, whereas an empty body under another success status
        // still emits one empty array.
        return reply.status == kNoContent ? rx::Empty<QByteArray>() : rx::Return(reply.body);
    }
    // The body is read as a refusal only under an error status. A success status that gets this
    // far had a body that is not the backend's, and goes to the end of the method.
    if (const auto error = reply.IsError() ? ReadBackendError(reply.body) : std::nullopt) {
        logger_.Log(LogLevel::Warning, kLogTag, kRefusal, true,
                    {status, Masking::WithoutEchoes(error->display_message, request),
                     QString::number(error->internal_error_code), Summary(request)});
        // The log keeps the raw number, since an id that the enum does not list reaches the caller
        // only as `UnknownError`. A missing or negative waiting time becomes 0.
        const auto id = data::EnumFromNumber<ConnectionErrorID>(error->internal_error_code);
        return rx::Throw<QByteArray>(Reported(
            ConnectionErrorException(reply.status, id.value_or(ConnectionErrorID::UnknownError),
                                     std::chrono::seconds(std::max<qint64>(error->retry_after.value_or(0), 0))),
            request));
    }
    // Someone else's page, such as a proxy's or a Wi-Fi login's, even with a success status: the backend said nothing.
    // It may quote the request in any encoding, so only its length is safe to log.
    logger_.Log(LogLevel::Error, kLogTag, kFailure, true, {status, '<' + length + " characters>", Summary(request)});
    return rx::Throw<QByteArray>(Reported(HttpException(reply.status), request));
}

} // namespace Vantrel
