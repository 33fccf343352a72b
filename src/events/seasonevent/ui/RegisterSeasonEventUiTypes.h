#pragma once

namespace Inkvale {

/// The season event's screens, cells and menu entries.
void RegisterSeasonEventUiTypes();

}  // namespace Inkvale
