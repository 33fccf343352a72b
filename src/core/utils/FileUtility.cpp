/*
 * Streams a text file line by line to a callback.
 */
#include "core/utils/FileUtility.h"

#include <fstream>

#include "engine/base/Log.h"

namespace Inkvale {

void FileUtility::ReadFileByLines(const std::function<void(const std::string&)>& onLineRead,
                                  const std::filesystem::path& path, int skipLines) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Cannot open " + path.string());
    for (std::string line; std::getline(file, line); --skipLines) {
        // std::getline drops the '\n' but may leave the '\r' of a Windows line ending, which would
        // otherwise stick to the last field of a record.
        if (line.ends_with('\r')) line.pop_back();
        if (skipLines <= 0 && onLineRead) onLineRead(line);
    }
    Log::Info("Done import common data from file: {}", path.string());
}

}  // namespace Inkvale
