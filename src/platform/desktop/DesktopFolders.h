#pragma once

#include "platform/AppFolders.h"

namespace Inkvale {

/// Where things are on a desktop.
class DesktopFolders {
public:
    /// `$INKVALE_SAVE_DIR`, or else the game's folder in the user's data folder.
    static std::filesystem::path UserSaves();
    /// `assets/` beside the running program.
    static std::filesystem::path Assets();
    /// The cache lies inside the save folder. Makes the folders where it can.
    static AppFolders Around(const std::filesystem::path& saveFolder);
};

}  // namespace Inkvale
