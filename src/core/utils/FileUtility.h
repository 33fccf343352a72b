#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Inkvale {

/// Reads data files that hold one record to a line.
class FileUtility {
public:
    /// Throws `std::runtime_error` when the file cannot be opened.
    static void ReadFileByLines(const std::function<void(const std::string&)>& onLineRead,
                                const std::filesystem::path& path, int skipLines);
};

}  // namespace Inkvale
