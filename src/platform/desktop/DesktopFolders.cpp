/*
 * Chooses the save folder and lays out the other folders around it. UserSaves only picks a path;
 * Around is what creates anything.
 */
#include "platform/desktop/DesktopFolders.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/assets/Assets.h"

namespace Inkvale {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, and the search goes on.
    return value && *value ? std::optional<fs::path>(value) : std::nullopt;
}

}  // namespace

// SDL_GetPrefPath answers nothing on a read-only disk, where an existing save must still be found.
fs::path DesktopFolders::UserSaves(const char* variable, std::string_view folder) {
    // The named folder is taken as it is, while the fallbacks append `folder`: with only
    // HOME=/home/me, the default is /home/me/.local/share/inkvale.
    if (const auto named = FromEnvironment(variable)) return *named;
    if (const auto data = FromEnvironment("XDG_DATA_HOME")) return *data / folder;
    if (const auto home = FromEnvironment("HOME")) return *home / ".local/share" / folder;
    throw std::runtime_error(fmt::format("There is no home folder to save in; set {} to a folder.", variable));
}

AppFolders DesktopFolders::Around(const fs::path& saveFolder) {
    // Made absolute, so that a later change of the working directory does not move the saves.
    const fs::path saves = fs::absolute(saveFolder).lexically_normal();
    AppFolders folders{.persistentData = saves,
                       .temporaryCache = saves / "cache",
                       .shippedFiles = Assets::BesideProgram() / "shipped"};
    std::error_code ignored;
    // Makes the save folder too, as the parent of the cache. A failure still leaves the paths
    // usable for reading.
    fs::create_directories(folders.temporaryCache, ignored);
    return folders;
}

}  // namespace Inkvale
