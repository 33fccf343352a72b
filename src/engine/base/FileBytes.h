#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Inkvale {

/// The whole of a file, as it is on the disk. None when it is missing, is a folder or cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

}  // namespace Inkvale
