#include "drive/commands/Commands.h"

#include "drive/Driver.h"

namespace Inkvale {
namespace {

void RefuseWhatNeedsTheGame(Driver& driver) {
    for (const char* name : {"until", "solve", "level", "levels", "advance"}) {
        driver.Add(name, [name](Words&) -> Json {
            throw std::runtime_error(
                fmt::format("\"{}\" needs a part of the game that this build does not have", name));
        });
    }
    if (!driver.Options().abOverrides.IsNull()) throw std::runtime_error("--ab: this build has no A/B data.");
}

}  // namespace

void AddCommands(Driver& driver) {
    RefuseWhatNeedsTheGame(driver);
    AddTimeCommands(driver);
    AddTouchCommands(driver);
    AddStateCommand(driver);
    AddRecordCommands(driver);
    AddExpectCommand(driver);
    AddShotCommand(driver);
    AddMonkeyCommand(driver);
}

}  // namespace Inkvale
