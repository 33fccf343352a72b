#pragma once

namespace Inkvale {

/// Makes the components and settings of `levels/` known to content.
void RegisterLevelsTypes();

}  // namespace Inkvale
