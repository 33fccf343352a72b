#pragma once

namespace Inkvale {

class Driver;

/// Runs before the first scene loads, with the platform in place: also the moment for a topic to apply its options
/// and to subscribe, with the driver as the owner.
void AddCommands(Driver& driver);

void ApplyAdOptions(Driver& driver);
void AddTimeCommands(Driver& driver);
void AddTouchCommands(Driver& driver);
void AddStateCommand(Driver& driver);
void AddScreenCommands(Driver& driver);
void AddLevelCommands(Driver& driver);
void AddAdvanceCommand(Driver& driver);
void AddRecordCommands(Driver& driver);
void AddExpectCommand(Driver& driver);
void AddShotCommand(Driver& driver);
void AddMonkeyCommand(Driver& driver);
/// `open SCREEN`, and the running events in `state`.
void AddEventCommands(Driver& driver);
void AddKeyboardCommands(Driver& driver);

}  // namespace Inkvale
