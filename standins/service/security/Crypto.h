#pragma once

#include <string>
#include <string_view>

namespace Zorbel::Service {

// Byte strings travel as std::string here.

std::string RandomBytes(std::size_t count);
std::string RandomHex(std::size_t digits);
std::string RandomDigits(std::size_t digits);

std::string ToHex(std::string_view bytes);
std::string FromHex(const std::string& hex);
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

/// SHA-256 in hexadecimal: the form in which tokens and codes are stored.
std::string Digest(std::string_view secret);
std::string HmacSha256(std::string_view key, std::string_view message);
bool EqualInConstantTime(std::string_view a, std::string_view b);

/// AES-128 in CBC mode with PKCS7 padding.
std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view cipher, std::string_view key, std::string_view iv);

} // namespace Zorbel::Service
