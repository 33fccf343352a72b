#pragma once

#include "platform/Platform.h"

namespace Inkvale {

/// Puts the desktop's services together, for each of the three ways in which the game runs.
class DesktopServices {
public:
    /// For a player. Raises FolderTaken when another copy of the game has the save folder.
    static PlatformServices Windowed(const std::filesystem::path& saveFolder);
    /// For inkvale-drive: a real save file, on a device that is the same on every machine.
    static PlatformServices Simulated(const std::filesystem::path& saveFolder, unsigned seed);
    /// For tests: as Simulated, with the store in memory.
    static PlatformServices Inert(const std::filesystem::path& saveFolder);
};

}  // namespace Inkvale
