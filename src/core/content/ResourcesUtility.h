#pragma once

#include <filesystem>
#include <functional>

namespace Inkvale {

/// Helps tools to walk folders of content.
class ResourcesUtility {
public:
    /// Depth first and by name: all sub-folders, then the folder's own files.
    static void PerformActionOnFilesRecursively(const std::filesystem::path& rootDir,
                                                const std::function<void(const std::filesystem::path&)>& action);
};

}  // namespace Inkvale
