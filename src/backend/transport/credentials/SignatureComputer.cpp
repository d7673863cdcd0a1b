#include "backend/transport/credentials/SignatureComputer.h"

#include <QMessageAuthenticationCode>

namespace Vantrel::SignatureComputer {

QByteArray Compute(const QByteArray& clientSecret, const QByteArray& url) {
    return QMessageAuthenticationCode::hash(url, clientSecret, QCryptographicHash::Sha256).toBase64();
}

} // namespace Vantrel::SignatureComputer
