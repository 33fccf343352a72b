#pragma once

#include "platform/AppFolders.h"

namespace Inkvale {

/// Where things are on a desktop.
class DesktopFolders {
public:
    /// The folder that `variable` names, or else `folder` in the user's data folder.
    static std::filesystem::path UserSaves(const char* variable = "INKVALE_SAVE_DIR",
                                           std::string_view folder = "inkvale");
    /// The cache lies inside the save folder. Makes the folders where it can.
    static AppFolders Around(const std::filesystem::path& saveFolder);
};

}  // namespace Inkvale
