#pragma once

#include <filesystem>

namespace Inkvale {

/// Where the game's files are, as absolute paths.
struct AppFolders {
    /// What must survive a restart: the save folder.
    std::filesystem::path persistentData;
    /// What may be thrown away at any time.
    std::filesystem::path temporaryCache;
    /// Read-only files that come with the game and are opened by path.
    std::filesystem::path shippedFiles;
};

}  // namespace Inkvale
