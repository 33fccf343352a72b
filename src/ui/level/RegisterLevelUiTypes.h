#pragma once

namespace Inkvale {

/// Registers the screens of a level, its tutorials' screens and their widgets.
void RegisterLevelUiTypes();

}  // namespace Inkvale
