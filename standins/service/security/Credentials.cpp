/*
 * Draws a client id and secret once, keeps them in a settings file and checks signed URLs against
 * them. The secret is stored encrypted, along with the parts of its key, and the constructor
 * decrypts it into secret_. MergeInto hands a game the same stored entries, so that both sides can
 * work out the same secret.
 */
#include "service/security/Credentials.h"

#include "service/security/Crypto.h"
#include "service/storage/Files.h"

namespace Zorbel::Service {
namespace {

constexpr auto kClientId = "backend.clientId";
constexpr auto kSecret = "backend.clientSecret";
constexpr auto kIv = "backend.clientSecretIv";
constexpr auto kKeyMask = "backend.keyPiece1";
constexpr auto kKeyText = "backend.keyPiece2";

/// The game never stores its AES key whole: it is a mask combined with the start of a text.
std::string Key(const Json& settings) {
    std::string key = FromHex(settings.at(kKeyMask));
    const std::string text = settings.at(kKeyText);
    // Generate's 32 hex digits make a 16-byte mask, so just the first 16 of its text's 28
    // characters count. at() throws if the text is shorter than the mask.
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] ^= text.at(i);
    return key;
}

Json Generate() {
    Json settings{{kClientId, RandomHex(16)},
                  {kIv, RandomHex(32)},
                  {kKeyMask, RandomHex(32)},
                  {kKeyText, ToBase64(RandomBytes(21))}};
    // Comes last, because the key and the vector are read back from the entries above.
    settings[kSecret] = ToBase64(Encrypt(RandomHex(64), Key(settings), FromHex(settings.at(kIv))));
    return settings;
}

/// An unreadable file is set aside rather than lost, and counts as empty.
Json ReadSettings(const std::filesystem::path& file) {
    Json settings = ParseJson(ReadFile(file).value_or("{}"));
    if (settings.is_object())
        return settings;
    rename(file, std::filesystem::path(file) += ".corrupt");
    return Json::object();
}

void WriteSettings(const std::filesystem::path& file, const Json& settings) {
    WritePrivateFile(file, settings.dump(2) + '\n');
}

} // namespace

Credentials::Credentials(const std::filesystem::path& file) : settings_(ReadSettings(file)) {
    if (settings_.empty()) {
        settings_ = Generate();
        // Saved at once, so that the next start accepts the same clients.
        WriteSettings(file, settings_);
    }
    secret_ = Decrypt(FromBase64(settings_.at(kSecret).get<std::string>()), Key(settings_), FromHex(settings_.at(kIv)));
}

// The signature is the Base64 of an HMAC over the URL's exact text, so one more slash makes it
// fail.
bool Credentials::Accepts(const std::string& clientId, const std::string& signature, const std::string& url) const {
    return settings_.at(kClientId) == clientId && EqualInConstantTime(signature, ToBase64(HmacSha256(secret_, url)));
}

void Credentials::MergeInto(const std::filesystem::path& settingsFile, const std::string& url) const {
    Json settings = ReadSettings(settingsFile);
    settings.update(settings_);
    settings.update({{"backend.environment", "staging"}, {"backend.url", url}, {"assets.url", url + "/bundles/"}});
    WriteSettings(settingsFile, settings);
}

} // namespace Zorbel::Service
