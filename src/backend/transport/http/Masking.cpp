#include "backend/transport/http/Masking.h"

#include "backend/transport/http/Headers.h"
#include "platform/data/Json.h"

#include <QUrlQuery>

namespace Vantrel::Masking {
namespace {

constexpr char kMask[] = "***";
/// Shorter texts, such as a gender or a country, are no secrets and would match all over a message.
constexpr qsizetype kShortestSecret = 4;

bool IsCredential(const QByteArray& header) {
    return header == Header::kClientId || header == Header::kClientSignature || header == Header::kAccessToken;
}

QStringList SecretsOf(const engine::WebRequest& request) {
    QStringList secrets;
    for (const auto form : {QUrl::FullyEncoded, QUrl::FullyDecoded}) {
        for (const auto& item : QUrlQuery(request.url).queryItems(form))
            secrets.append(item.second);
    }
    for (const auto& [name, value] : request.headers) {
        if (IsCredential(name))
            secrets.append(value);
    }
    for (const data::Json& member : data::ParseJson(request.body.value_or("{}"))) {
        if (member.is_string())
            secrets.append(member.get<QString>());
    }
    return secrets;
}

} // namespace

QUrl MaskedUrl(QUrl url) {
    QUrlQuery masked;
    for (const auto& item : QUrlQuery(url).queryItems())
        masked.addQueryItem(item.first, kMask);
    url.setQuery(masked);
    return url;
}

engine::WebRequest MaskedRequest(engine::WebRequest request) {
    request.url = MaskedUrl(request.url);
    request.body.reset();
    for (auto& [name, value] : request.headers) {
        if (IsCredential(name))
            value = kMask;
    }
    return request;
}

QString WithoutEchoes(QString text, const engine::WebRequest& request) {
    QStringList secrets = SecretsOf(request);
    // Longest first: masking a short one inside a long one would leave the rest of that readable.
    std::ranges::sort(secrets, std::greater(), &QString::size);
    for (const QString& secret : secrets) {
        if (secret.size() >= kShortestSecret)
            text.replace(secret, kMask);
    }
    return text;
}

} // namespace Vantrel::Masking
