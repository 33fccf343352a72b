/*
 * Finds the opener on PATH, spawns it with the target as its single argument and collects it when
 * it ends. Spawn gives out a process id that somebody has to wait for; Start does so on a detached
 * thread.
 */
#include "platform/desktop/DesktopOpener.h"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace Inkvale {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Opener = "xdg-open";

}  // namespace

std::optional<fs::path> DesktopOpener::Find() {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    for (std::string_view rest = path; !rest.empty();) {
        const std::size_t colon = rest.find(':');
        // With no colon left, find gives npos and substr takes the whole rest. "/usr/bin:/bin"
        // yields "/usr/bin", then "/bin", after which `rest` is empty and the loop ends.
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        // An empty entry, or a relative one, would look in whatever folder the game was started from.
        if (folder.empty() || folder.front() != '/') continue;
        const fs::path program = fs::path(folder) / Opener;
        std::error_code ignored;
        // A match that is no regular file or may not be executed is passed over, so a later PATH
        // entry still gets its turn.
        if (fs::is_regular_file(program, ignored) && access(program.c_str(), X_OK) == 0) return program;
    }
    return std::nullopt;
}

std::optional<pid_t> DesktopOpener::Spawn(const std::string& target) {
    if (target.empty() || target.front() == '-') {
        Log::Warning("Not opening \"{}\": the opener would take it for an option", target);
        return std::nullopt;
    }
    const std::optional<fs::path> program = Find();
    if (!program) return std::nullopt;
    // The argument array takes pointers to writable characters, so both strings are local copies,
    // which must live until posix_spawn has returned.
    std::string name(Opener);
    std::string argument = target;
    char* const arguments[] = {name.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawn returns its error number, so errno is not consulted.
    if (const int error = posix_spawn(&child, program->c_str(), nullptr, nullptr, arguments, environ); error != 0) {
        Log::Warning("{} cannot start: {}", program->string(), std::strerror(error));
        return std::nullopt;
    }
    return child;
}

bool DesktopOpener::Start(const std::string& target) {
    const std::optional<pid_t> child = Spawn(target);
    if (!child) return false;
    // The opener may stay until the page is closed, and must not linger as a zombie after it.
    std::thread([pid = *child] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace Inkvale
