/*
 * Runs the kit's flow in a window, with a save folder of its own. Options are dealt with first and
 * end the program without opening a window. Exit codes are 0 for success, 1 for a failure at run
 * time and 2 for an unknown option.
 */
#include <cstdio>

#include <fmt/core.h>

#include "app/WindowedGame.h"
#include "app/kitflow/KitFlowHost.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/FolderLock.h"
#include "platform/desktop/HeapLimits.h"

using namespace Inkvale;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view Usage = R"(Usage: inkvale-kit [-h | --help | --version]

The UI kit's reference flow, on its own: its loader, menu, a round to win or lose, and the screens after it.
The mouse or a touch screen is your finger.

Its progress is saved apart from the game's: in the folder that INKVALE_KIT_SAVE_DIR names, else in
$XDG_DATA_HOME/inkvale-kit, else in ~/.local/share/inkvale-kit.
)";

std::optional<fs::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so the next place is tried.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return fs::path(value);
}

bool IsHelp(std::string_view option) {
    return option == "-h" || option == "--help";
}

fs::path KitSaves() {
    // This variable names the folder itself, while the other two get a subfolder: `HOME=/data`
    // alone gives `/data/.local/share/inkvale-kit`.
    if (const auto folder = FromEnvironment("INKVALE_KIT_SAVE_DIR")) return *folder;
    if (const auto data = FromEnvironment("XDG_DATA_HOME")) return *data / "inkvale-kit";
    if (const auto home = FromEnvironment("HOME")) return *home / ".local/share/inkvale-kit";
    throw std::runtime_error("There is no home folder to save in; set INKVALE_KIT_SAVE_DIR to a folder.");
}

}  // namespace

int main(int count, char** arguments) {
    LimitHeapRetention();
    // Checks all options before acting on one, so `--help --other` prints the error and returns 2.
    for (int i = 1; i < count; ++i) {
        const std::string_view option = arguments[i];
        if (IsHelp(option) || option == "--version") continue;
        fmt::print(stderr, "inkvale-kit: \"{}\" is not an option; see inkvale-kit --help.\n", option);
        return 2;
    }
    if (count > 1) {
        // The first option decides: `--version --help` prints the version.
        const bool wantsHelp = IsHelp(arguments[1]);
        wantsHelp ? fmt::print("{}", Usage) : fmt::print("Inkvale kit {}\n", GameApp::Version());
        return 0;
    }

    try {
        GameApp::RequireAssets();
        // `KitSaves` is called inside the `try`, so its message about a missing home folder is
        // printed too.
        WindowedGame(DesktopServices::Windowed(KitSaves())).Run(KitFlowHost::Scene);
        return 0;
    } catch (const FolderTaken& taken) {
        // Printed before the window is tried, so the reason is told even if that window fails;
        // such a failure is swallowed and the code stays 1.
        fmt::print(stderr, "inkvale-kit: {}\n", taken.what());
        try {
            WindowedGame(DesktopServices::Inert(KitSaves())).Run(GameApp::AlreadyOpenScene);
        } catch (const std::exception&) {
        }
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "inkvale-kit: {}\n", error.what());
        return 1;
    }
}
