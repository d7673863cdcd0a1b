/*
 * Turns a `Request` into a web request ready to send. The address comes first, joined from the
 * host in the settings and the request's endpoint, because the signature is computed over its
 * encoded form. Nothing may alter the URL after that, or the signature would no longer match.
 */
#include "backend/transport/http/WebRequestBuilder.h"

#include "backend/transport/credentials/SignatureComputer.h"
#include "backend/transport/http/Headers.h"
#include "backend/transport/requests/Request.h"
#include "foundation/localization/Language.h"
#include "platform/host/Settings.h"

namespace Vantrel {
namespace {

QString UrlSetting(BackendServer server) {
    return "backend.url." + (server == BackendServer::Prod ? "production" : data::EnumName(server).toLower());
}

} // namespace

QString DeviceParameter::ToUserAgent() const {
    // One `arg` call fills all places in a single pass, so a "%1" inside a device model is not
    // replaced in turn.
    return QString("%1/%2 (%3; %4; %5)").arg(appName, version, deviceModel, operatingSystem, architecture);
}

WebRequestBuilder::WebRequestBuilder(di::Lazy<Environment> environment, host::Settings& settings,
                                     DeviceParameter& device, ICurrentLanguageProvider& language)
    : environment_(environment), settings_(settings), device_(device), language_(language) {}

engine::WebRequest WebRequestBuilder::BuildRequest(const Request& request) const {
    const QUrl url = AbsoluteUrl(request.Endpoint());
    engine::WebHeaders headers{
        {Header::kAcceptLanguage, language_.CurrentLabel().toLower().toUtf8()},
        {Header::kUserAgent, device_.ToUserAgent().toUtf8()},
        {Header::kContentType, "application/json"},
        {Header::kClientId, environment_->clientId.toUtf8()},
        {Header::kClientSignature, SignatureComputer::Compute(environment_->clientSecret, url.toEncoded())},
    };
    // Appended after the common headers; this replaces none of them, so a repeated name would be
    // listed twice.
    headers.insert(headers.end(), request.Headers().begin(), request.Headers().end());
    return {.method = request.Method(),
            .url = url,
            .headers = std::move(headers),
            .body = request.Body(),
            .sentOnce = request.SentOnce()};
}

QUrl WebRequestBuilder::AbsoluteUrl(const QString& endpoint) const {
    const QUrl base(settings_.Get(UrlSetting(environment_->server)));
    // Only the origin of the setting counts: a path or query in it is dropped. The endpoint is
    // glued straight on, so it must begin with '/', or it would run into the host name. An
    // endpoint "/a/../b" ends up as "/b".
    const QByteArray origin = base.toEncoded(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery);
    // Qt normalises the path that it sends; doing so first makes the signed bytes the sent ones.
    return QUrl::fromEncoded(origin + endpoint.toUtf8()).adjusted(QUrl::NormalizePathSegments);
}

} // namespace Vantrel
