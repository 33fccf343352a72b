/*
 * Holds an exclusive flock on the folder's own descriptor, which lasts until that descriptor is
 * closed.
 */
#include "platform/desktop/FolderLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Inkvale {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // The destructor does not run for a constructor that throws, so the descriptor is closed here.
    close(descriptor);
    throw FolderTaken(
        fmt::format("Inkvale is already running with the save folder {}; close that copy first.", folder.string()));
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace Inkvale
