#include "foundation/program/WindowedMain.h"

#include <cstdio>

#include <fmt/core.h>

#include "foundation/program/WindowedGame.h"
#include "platform/desktop/DesktopFolders.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/FolderLock.h"
#include "platform/desktop/HeapLimits.h"

namespace Inkvale {
namespace {

bool IsHelp(std::string_view option) {
    return option == "-h" || option == "--help";
}

}  // namespace

int RunWindowedProgram(const WindowedProgram& program, int count, char** arguments) {
    LimitHeapRetention();
    for (int i = 1; i < count; ++i) {
        const std::string_view option = arguments[i];
        if (IsHelp(option) || option == "--version") continue;
        fmt::print(stderr, "{0}: \"{1}\" is not an option; see {0} --help.\n", program.name, option);
        return 2;
    }
    if (count > 1) {
        const bool wantsHelp = IsHelp(arguments[1]);
        wantsHelp ? fmt::print("{}", program.usage) : fmt::print("{} {}\n", program.title, GameApp::Version());
        return 0;
    }

    const auto saves = [&] { return DesktopFolders::UserSaves(program.saveVariable, program.saveFolder); };
    const std::string title(program.title);
    try {
        GameApp::RequireAssets();
        WindowedGame(DesktopServices::Windowed(saves()), title, program.registerTypes).Run(program.scene);
        return 0;
    } catch (const FolderTaken& taken) {
        fmt::print(stderr, "{}: {}\n", program.name, taken.what());
        // The same in the window, for a player who started it from a menu. Its progress is the other copy's to keep,
        // and a window that cannot open has nothing to add to the sentence.
        try {
            WindowedGame(DesktopServices::Inert(saves()), title, program.registerTypes).Run(GameApp::AlreadyOpenScene);
        } catch (const std::exception&) {
        }
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return 1;
    }
}

}  // namespace Inkvale
