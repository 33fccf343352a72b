#include <cstdio>

#include <fmt/core.h>

#include "app/WindowedGame.h"
#include "platform/desktop/DesktopFolders.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/FolderLock.h"
#include "platform/desktop/HeapLimits.h"

using namespace Inkvale;

namespace {

constexpr std::string_view Usage = R"(Usage: inkvale [-h | --help | --version]

Draw a line from the archer through the enemies, let go, and the arrow flies along it.
The mouse or a touch screen is your finger.

Progress is saved in the folder that INKVALE_SAVE_DIR names, else in $XDG_DATA_HOME/inkvale,
else in ~/.local/share/inkvale.
)";

bool IsHelp(std::string_view option) {
    return option == "-h" || option == "--help";
}

}  // namespace

int main(int count, char** arguments) {
    LimitHeapRetention();
    for (int i = 1; i < count; ++i) {
        const std::string_view option = arguments[i];
        if (IsHelp(option) || option == "--version") continue;
        fmt::print(stderr, "inkvale: \"{}\" is not an option; see inkvale --help.\n", option);
        return 2;
    }
    if (count > 1) {
        const bool wantsHelp = IsHelp(arguments[1]);
        wantsHelp ? fmt::print("{}", Usage) : fmt::print("Inkvale {}\n", GameApp::Version());
        return 0;
    }

    try {
        GameApp::RequireAssets();
        WindowedGame(DesktopServices::Windowed(DesktopFolders::UserSaves())).Run();
        return 0;
    } catch (const FolderTaken& taken) {
        fmt::print(stderr, "inkvale: {}\n", taken.what());
        // The same in the window, for a player who started it from a menu. Its progress is the other copy's to keep,
        // and a window that cannot open has nothing to add to the sentence.
        try {
            WindowedGame(DesktopServices::Inert(DesktopFolders::UserSaves())).Run(GameApp::AlreadyOpenScene);
        } catch (const std::exception&) {
        }
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "inkvale: {}\n", error.what());
        return 1;
    }
}
