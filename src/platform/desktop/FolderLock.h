#pragma once

#include <filesystem>
#include <stdexcept>

namespace Inkvale {

/// Another process has the folder. Its message is a sentence for the player.
struct FolderTaken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps other processes off a folder for as long as it lives, or until the process dies. Writes nothing.
class FolderLock {
public:
    /// Raises FolderTaken when the folder is taken. A folder that cannot be locked at all is let be.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace Inkvale
