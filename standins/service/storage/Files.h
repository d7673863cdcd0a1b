#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Zorbel::Service {

/// The bytes of a regular file, or nothing when there is none to read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces a file in one step with one that only its owner can read. Missing folders are made.
void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes);
void AppendToPrivateFile(const std::filesystem::path& file, std::string_view bytes);
/// Makes the folder when it is missing, lets only its owner in, and gives it.
const std::filesystem::path& PrivateFolder(const std::filesystem::path& folder);

} // namespace Zorbel::Service
