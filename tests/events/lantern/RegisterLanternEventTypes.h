#pragma once

namespace Inkvale {

/// Everything the lantern event brings, registered in one call, once per process and before the game starts: its
/// types, its templates, its screen's key, its menu entry and its row in the list of event kinds.
void RegisterLanternEventTypes();

}  // namespace Inkvale
