#pragma once

namespace Inkvale {

/// The kit's main menu, in-game base, progress bar and map, and currency counter.
void RegisterMenuKitTypes();

}  // namespace Inkvale
