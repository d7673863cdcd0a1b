#include "backend/transport/credentials/VantrelEncryptor.h"

#include <algorithm>
#include <memory>
#include <openssl/evp.h>

namespace Vantrel {
namespace {

constexpr qsizetype kBlockSize = 16;

QByteArray BlockFromHex(const QString& hex, const std::string& what) {
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    // fromHex skips what it does not understand, so both lengths count.
    if (hex.size() != 2 * kBlockSize || bytes.size() != kBlockSize || bytes.toHex() != hex.toLower().toLatin1())
        throw CredentialsException(what + " is not 32 hexadecimal digits");
    return bytes;
}

const unsigned char* Bytes(const QByteArray& array) {
    return reinterpret_cast<const unsigned char*>(array.constData());
}

} // namespace

VantrelEncryptor::VantrelEncryptor(QString obfuscatedKey, QString xorPassword)
    : obfuscatedKey_(std::move(obfuscatedKey)), xorPassword_(std::move(xorPassword)) {}

Environment VantrelEncryptor::DecodeCredentials(const BackendCredentials& credentials) const {
    const bool plain = credentials.backendEnvironment == BackendServer::Escrow;
    return {.clientId = credentials.backendClientId,
            .clientSecret = plain ? credentials.backendClientSecret.toUtf8()
                                  : DecodeAES(credentials.backendClientSecret, credentials.backendClientSecretIv),
            .server = credentials.backendEnvironment};
}

QByteArray VantrelEncryptor::DecodeKey() const {
    const QByteArray mask = BlockFromHex(obfuscatedKey_, "The first key piece");
    const QByteArray password = xorPassword_.toUtf8();
    QByteArray key(kBlockSize, '\0');
    for (qsizetype i = 0; i < std::min(kBlockSize, password.size()); ++i)
        key[i] = static_cast<char>(mask[i] ^ password[i]);
    return key;
}

QByteArray VantrelEncryptor::DecodeAES(const QString& secret, const QString& iv) const {
    const QByteArray key = DecodeKey();
    const QByteArray vector = BlockFromHex(iv, "The client secret's vector");
    const auto ciphertext = QByteArray::fromBase64Encoding(secret.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!ciphertext)
        throw CredentialsException("The client secret is not Base64");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    const int size = static_cast<int>(ciphertext.decoded.size());
    QByteArray plaintext(size + kBlockSize, '\0');
    auto* output = reinterpret_cast<unsigned char*>(plaintext.data());
    int body = 0;
    int tail = 0;
    const bool decrypted = cipher &&
                           EVP_DecryptInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(vector)) &&
                           EVP_DecryptUpdate(cipher.get(), output, &body, Bytes(ciphertext.decoded), size) &&
                           EVP_DecryptFinal_ex(cipher.get(), output + body, &tail);
    if (!decrypted)
        throw CredentialsException("The client secret does not decrypt with these key pieces");
    return QString::fromUtf8(plaintext.first(body + tail)).toUtf8();
}

} // namespace Vantrel
