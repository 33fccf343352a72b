#pragma once

namespace Inkvale {

/// Registers the spin-off event's settings.
void RegisterBoltreachTypes();

}  // namespace Inkvale
