/*
 * Describes the kit's program to RunWindowedProgram, which runs it, and returns that call's result
 * as the exit code.
 */
#include "foundation/program/WindowedMain.h"
#include "kit/KitFlowHost.h"
#include "kit/RegisterKitFlowTypes.h"

namespace {

// Repeats the program name, save variable and save folder that main passes on, so a change to one
// of them has to be made in both places.
constexpr std::string_view Usage = R"(Usage: inkvale-kit [-h | --help | --version]

The UI kit's reference flow, on its own: its loader, menu, a round to win or lose, and the screens after it.
The mouse or a touch screen is your finger.

Its progress is saved apart from the game's: in the folder that INKVALE_KIT_SAVE_DIR names, else in
$XDG_DATA_HOME/inkvale-kit, else in ~/.local/share/inkvale-kit.
)";

}  // namespace

int main(int count, char** arguments) {
    return Inkvale::RunWindowedProgram({.name = "inkvale-kit",
                                        .usage = Usage,
                                        .title = "Inkvale UI kit",
                                        .saveVariable = "INKVALE_KIT_SAVE_DIR",
                                        .saveFolder = "inkvale-kit",
                                        .registerTypes = &Inkvale::RegisterKitProgramTypes,
                                        .scene = Inkvale::KitFlowHost::Scene},
                                       count, arguments);
}
