#pragma once

namespace Inkvale {

/// The host of the kit's own program, its stand-in for a round, and its ad and sound services.
void RegisterKitFlowTypes();

/// Every type that the kit's program's scenes and settings name: the engine's, foundation's, the UI kit's and the
/// kit's own.
void RegisterKitProgramTypes();

}  // namespace Inkvale
