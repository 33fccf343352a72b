/*
 * Hands the game's names, help text and type registration to the shared windowed runner, whose
 * result is the exit code.
 */
#include "app/RegisterTypes.h"
#include "foundation/program/WindowedMain.h"

namespace {

// The variable and folder named in this text are repeated in the fields passed by `main`; change
// them together.
constexpr std::string_view Usage = R"(Usage: inkvale [-h | --help | --version]

Draw a line from the archer through the enemies, let go, and the arrow flies along it.
The mouse or a touch screen is your finger.

Progress is saved in the folder that INKVALE_SAVE_DIR names, else in $XDG_DATA_HOME/inkvale,
else in ~/.local/share/inkvale.
)";

}  // namespace

int main(int count, char** arguments) {
    return Inkvale::RunWindowedProgram({.name = "inkvale",
                                        .usage = Usage,
                                        .title = "Inkvale",
                                        .saveVariable = "INKVALE_SAVE_DIR",
                                        .saveFolder = "inkvale",
                                        .registerTypes = &Inkvale::RegisterTypes},
                                       count, arguments);
}
