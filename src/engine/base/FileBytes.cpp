/*
 * Reads a file in one go: the stream opens at its end, so its position gives the buffer size
 * before the seek back to 0.
 */
#include "engine/base/FileBytes.h"

#include <fstream>

namespace Inkvale {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
    std::error_code ignored;
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream || !std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
    std::string bytes(static_cast<size_t>(stream.tellg()), '\0');
    if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace Inkvale
