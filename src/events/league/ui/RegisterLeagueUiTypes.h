#pragma once

namespace Inkvale {

/// The league's screens, rows and menu entry.
void RegisterLeagueUiTypes();

}  // namespace Inkvale
