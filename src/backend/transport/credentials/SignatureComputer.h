#pragma once

#include <QByteArray>

namespace Vantrel::SignatureComputer {

/// The Base64 HMAC-SHA256 of an absolute URL, given as the very bytes that are sent.
QByteArray Compute(const QByteArray& clientSecret, const QByteArray& url);

} // namespace Vantrel::SignatureComputer
