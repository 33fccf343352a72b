#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

namespace Inkvale {

/// The desktop's own way to open an address or a file with what the user has chosen for it: xdg-open, found on PATH.
/// The target is handed over as the one argument of the program, never through a shell, so that no character of a
/// link or of a folder's name can run a command.
class DesktopOpener {
public:
    /// Null when PATH holds none.
    static std::optional<std::filesystem::path> Find();
    /// Starts the opener and leaves it to run; a helper thread collects it when it ends. False when there is no
    /// opener, it cannot start, or the target would read as one of its options.
    static bool Start(const std::string& target);
    /// As `Start`, but the caller waits for the process. Null where `Start` gives false.
    static std::optional<pid_t> Spawn(const std::string& target);
};

}  // namespace Inkvale
