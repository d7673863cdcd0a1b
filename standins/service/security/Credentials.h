#pragma once

#include "service/storage/Json.h"

#include <filesystem>
#include <string>

namespace Zorbel::Service {

/// The client id and secret that this service accepts: drawn at first start, then kept in a file.
class Credentials {
public:
    explicit Credentials(const std::filesystem::path& file);

    /// Whether the client with this id signed this absolute URL.
    bool Accepts(const std::string& clientId, const std::string& signature, const std::string& url) const;

    /// Adds what a game needs to reach the service at `url` to its settings, keeping the others.
    void MergeInto(const std::filesystem::path& settingsFile, const std::string& url) const;

private:
    Json settings_;
    std::string secret_;
};

} // namespace Zorbel::Service
