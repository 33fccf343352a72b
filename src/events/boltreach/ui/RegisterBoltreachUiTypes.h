#pragma once

namespace Inkvale {

/// Registers the spin-off event's screens and their widgets.
void RegisterBoltreachUiTypes();

}  // namespace Inkvale
