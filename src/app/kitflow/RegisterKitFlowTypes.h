#pragma once

namespace Inkvale {

/// The host of the kit's own program and its stand-in for a round.
void RegisterKitFlowTypes();

}  // namespace Inkvale
