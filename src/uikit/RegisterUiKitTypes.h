#pragma once

namespace Inkvale {

/// Makes the kit's components known to content. Those that share a name with one of the game's begin with "UiKit.".
void RegisterUiKitTypes();

}  // namespace Inkvale
