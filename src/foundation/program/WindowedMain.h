#pragma once

#include <string_view>

#include "foundation/program/GameApp.h"

namespace Inkvale {

/// What tells one windowed program from another: its name, its help and where it keeps its progress.
struct WindowedProgram {
    /// As the player types it; every message to the terminal starts with it.
    std::string_view name;
    /// The answer to -h and --help.
    std::string_view usage;
    /// The window's title, which --version also prints before the version.
    std::string_view title;
    /// The variable that names the save folder, and the folder's name in the user's data folder without it.
    const char* saveVariable;
    std::string_view saveFolder;
    GameApp::TypeRegistration registerTypes;
    std::string_view scene = GameApp::FirstScene;
};

/// The whole of a windowed program's `main`: its options, then the game in a window on its save folder, or a window
/// that says another copy has that folder. Returns the exit status: 2 for an unknown option, 1 when the game could
/// not run, with the cause on the standard error.
int RunWindowedProgram(const WindowedProgram& program, int count, char** arguments);

}  // namespace Inkvale
