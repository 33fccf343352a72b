/*
 * Puts the driver's options into effect and then registers the commands, one topic after another.
 * The A/B overrides come first, so they are in place before any topic subscribes or adds a
 * command.
 */
#include "drive/commands/Commands.h"

#include "app/services/AbTestService.h"
#include "drive/Driver.h"

namespace Inkvale {
namespace {

void ApplyAbOverrides(const Json& overrides) {
    try {
        if (!overrides.IsNull()) AbTestService::SetOverrides(overrides);
    } catch (const JsonError& error) {
        // Turned into the exception type that the argument parsers raise, with the option named.
        throw std::invalid_argument(fmt::format("--ab: {}.", error.what()));
    }
}

}  // namespace

void AddCommands(Driver& driver) {
    ApplyAbOverrides(driver.Options().abOverrides);
    ApplyAdOptions(driver);
    AddTimeCommands(driver);
    AddTouchCommands(driver);
    AddStateCommand(driver);
    AddScreenCommands(driver);
    AddLevelCommands(driver);
    AddAdvanceCommand(driver);
    AddRecordCommands(driver);
    AddExpectCommand(driver);
    AddShotCommand(driver);
    AddMonkeyCommand(driver);
    AddEventCommands(driver);
    AddKeyboardCommands(driver);
}

}  // namespace Inkvale
