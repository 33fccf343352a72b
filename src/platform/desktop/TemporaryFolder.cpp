/*
 * Makes the folder with mkdtemp and keeps its absolute path, so a later change of working
 * directory does not misdirect the removal.
 */
#include "platform/desktop/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace Inkvale {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::absolute(std::filesystem::temp_directory_path() / "inkvale-XXXXXX");
    // mkdtemp writes the final name over the six X in this buffer, so path is set only afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Inkvale
