#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole-file reading and writing for the bake. A file that may be absent is read with `ReadFileBytes`.
namespace Inkvale::BakeFiles {

/// For a file that must be there, such as one that a tool has just written: throws std::runtime_error, naming it.
std::string ReadWritten(const std::filesystem::path& file);

/// Creates missing folders. Another process sees the old file or the new one, never a part.
void Write(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Inkvale::BakeFiles
