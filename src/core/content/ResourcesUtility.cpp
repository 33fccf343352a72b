/*
 * Walks a folder tree and hands each regular file to a callback.
 */
#include "core/content/ResourcesUtility.h"

#include <set>

namespace Inkvale {

namespace fs = std::filesystem;

void ResourcesUtility::PerformActionOnFilesRecursively(const fs::path& rootDir,
                                                       const std::function<void(const fs::path&)>& action) {
    // A directory iterator promises no order, so the set sorts the entries by path. It is filled
    // before any action runs.
    const std::set<fs::directory_entry> entries(fs::directory_iterator(rootDir), {});
    for (const fs::directory_entry& entry : entries) {
        // Linked folders are not entered, so a link back to a parent cannot make the recursion
        // endless.
        if (entry.is_directory() && !entry.is_symlink()) PerformActionOnFilesRecursively(entry, action);
    }
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_regular_file()) action(entry);
    }
}

}  // namespace Inkvale
