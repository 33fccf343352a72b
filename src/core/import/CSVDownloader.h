#pragma once

#include <filesystem>
#include <functional>

#include "engine/base/Future.h"

namespace Inkvale {

/// Fetches one tab of a content spreadsheet as CSV text. Only the import tool does.
class CSVDownloader {
public:
    /// Calls back only when the tab arrived. An error out of the callback fails the future.
    static Future<> ReadDataAsync(std::string googleSheedDocId, int gid,
                                  std::function<void(const std::string&)> callback);
    /// Saves a public tab. When that fails, so does the future, and the old file stays.
    static Future<> DownloadDataAsync(std::string googleSheedDocId, std::filesystem::path saveDataPath, int gid,
                                      Callback<> callback = nullptr);
};

}  // namespace Inkvale
