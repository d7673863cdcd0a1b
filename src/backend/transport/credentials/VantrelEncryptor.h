#pragma once

#include "backend/transport/credentials/BackendCredentials.h"

#include <stdexcept>

namespace Vantrel {

/// The client secret cannot be decoded: the credentials or the key pieces are malformed, or do not belong together.
class CredentialsException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Decodes the client secret with an AES-128 key that is kept as two pieces and put together only here.
class VantrelEncryptor {
public:
    /// `obfuscatedKey` is the 16-byte mask in hexadecimal.
    VantrelEncryptor(QString obfuscatedKey, QString xorPassword);

    Environment DecodeCredentials(const BackendCredentials& credentials) const;

private:
    QByteArray DecodeKey() const;
    QByteArray DecodeAES(const QString& secret, const QString& iv) const;

    QString obfuscatedKey_;
    QString xorPassword_;
};

} // namespace Vantrel
