#pragma once

namespace Inkvale {

/// Makes the components and settings of the shooter and its weapons known to content.
void RegisterShootingTypes();

}  // namespace Inkvale
