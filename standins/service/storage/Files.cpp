#include "service/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace Zorbel::Service {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!is_regular_file(file, ignored))
        return std::nullopt;
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes) {
    auto draft = file;
    draft += ".draft";
    remove(draft);
    AppendToPrivateFile(draft, bytes);
    rename(draft, file);
}

void AppendToPrivateFile(const std::filesystem::path& file, std::string_view bytes) {
    create_directories(absolute(file).parent_path());
    // The standard streams cannot give a file its mode as they create it.
    if (const int created = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); created >= 0)
        ::close(created);
    std::ofstream stream(file, std::ios::binary | std::ios::app);
    if (!(stream << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

const std::filesystem::path& PrivateFolder(const std::filesystem::path& folder) {
    create_directories(folder);
    permissions(folder, std::filesystem::perms::owner_all);
    return folder;
}

} // namespace Zorbel::Service
