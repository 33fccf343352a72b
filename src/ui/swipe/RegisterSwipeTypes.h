#pragma once

namespace Inkvale {

/// Registers the paged swipe view. An event registers its own swipes with its screens.
void RegisterSwipeTypes();

}  // namespace Inkvale
