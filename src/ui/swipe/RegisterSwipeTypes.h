#pragma once

namespace Inkvale {

/// Registers the swipes and the paged view.
void RegisterSwipeTypes();

}  // namespace Inkvale
