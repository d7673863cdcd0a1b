/*
 * Wraps OpenSSL's random numbers, encodings, hashes and AES so that callers deal in std::string,
 * and a failure that Require catches becomes an exception. Raw bytes and text share that type, so
 * callers must know which they hold: Digest gives hexadecimal text, while HmacSha256 and Encrypt
 * give raw bytes.
 */
#include "service/security/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

namespace Zorbel::Service {
namespace {

constexpr std::size_t kAesBlock = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}
int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded, const char* failure) {
    if (!succeeded)
        throw std::runtime_error(failure);
}

enum class Direction { Decrypt = 0, Encrypt = 1 };

std::string Aes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    Require(key.size() == kAesBlock && iv.size() == kAesBlock, "an AES key and its vector have 16 bytes each");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, a full block when the input already fills its blocks: 64 bytes
    // become 80.
    std::string output(input.size() + kAesBlock, '\0');
    int body = 0;
    int tail = 0;
    // EVP_CipherFinal writes behind the body. In decryption it also checks the padding, which is
    // where a wrong key usually shows.
    Require(EVP_CipherInit(context.get(), EVP_aes_128_cbc(), In(key), In(iv), static_cast<int>(direction)) &&
                EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Size(input)) &&
                EVP_CipherFinal(context.get(), Out(output) + body, &tail),
            "the key does not fit the secret");
    output.resize(static_cast<std::size_t>(body + tail));
    return output;
}

} // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Size(bytes)) == 1, "no random numbers are available");
    return bytes;
}

// One byte more than half covers odd counts: 1 digit draws 1 byte, and 32 digits draw 17, whose 34
// digits are cut.
std::string RandomHex(std::size_t digits) {
    return ToHex(RandomBytes(digits / 2 + 1)).substr(0, digits);
}

std::string RandomDigits(std::size_t digits) {
    std::string text;
    while (text.size() < digits) {
        // Letters are thrown away rather than mapped to digits, which keeps all ten digits equally
        // likely.
        if (const char digit = RandomHex(1).front(); digit <= '9')
            text += digit;
    }
    return text;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    // Unsigned, since a negative char would index before the start of kDigits.
    for (const unsigned char byte : bytes)
        hex += {kDigits[byte / 16], kDigits[byte % 16]};
    return hex;
}

std::string FromHex(const std::string& hex) {
    std::string bytes(hex.size() / 2, '\0');
    // An odd number of digits fails here, and '\0' means that no separator is allowed.
    Require(OPENSSL_hexstr2buf_ex(Out(bytes), bytes.size(), nullptr, hex.c_str(), '\0'), "malformed hexadecimal text");
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun: 32 bytes give 44. EVP_EncodeBlock also writes a
    // final zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), Size(bytes));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Out(bytes), In(text), Size(text));
    // EVP_DecodeBlock counts padding as zero bytes: 44 characters ending in one "=" give 33, of
    // which 32 are real. Its -1 for malformed text fails the check below as well.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    Require(size >= padding, "malformed Base64 text");
    bytes.resize(static_cast<std::size_t>(size - padding));
    return bytes;
}

std::string Digest(std::string_view secret) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(In(secret), secret.size(), Out(digest));
    return ToHex(digest);
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    std::string mac(SHA256_DIGEST_LENGTH, '\0');
    Require(HMAC(EVP_sha256(), key.data(), Size(key), In(message), message.size(), Out(mac), nullptr), "HMAC failed");
    return mac;
}

// The lengths come first, as CRYPTO_memcmp reads a.size() bytes from both.
bool EqualInConstantTime(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Aes(Direction::Encrypt, plain, key, iv);
}

std::string Decrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Aes(Direction::Decrypt, cipher, key, iv);
}

} // namespace Zorbel::Service
