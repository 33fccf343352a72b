#include "drive/commands/Commands.h"

#include "core/abtest/AbTestService.h"
#include "drive/Driver.h"

namespace Inkvale {
namespace {

void RefuseWhatNeedsTheGame(Driver& driver) {
    for (const char* name : {"advance"}) {
        driver.Add(name, [name](Words&) -> Json {
            throw std::runtime_error(
                fmt::format("\"{}\" needs a part of the game that this build does not have", name));
        });
    }
}

void ApplyAbOverrides(const Json& overrides) {
    try {
        if (!overrides.IsNull()) AbTestService::SetOverrides(overrides);
    } catch (const JsonError& error) {
        throw std::invalid_argument(fmt::format("--ab: {}.", error.what()));
    }
}

}  // namespace

void AddCommands(Driver& driver) {
    RefuseWhatNeedsTheGame(driver);
    ApplyAbOverrides(driver.Options().abOverrides);
    AddTimeCommands(driver);
    AddTouchCommands(driver);
    AddStateCommand(driver);
    AddScreenCommands(driver);
    AddLevelCommands(driver);
    AddRecordCommands(driver);
    AddExpectCommand(driver);
    AddShotCommand(driver);
    AddMonkeyCommand(driver);
}

}  // namespace Inkvale
