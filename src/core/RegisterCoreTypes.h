#pragma once

namespace Inkvale {

/// Makes the core's components and settings known to content.
void RegisterCoreTypes();

}  // namespace Inkvale
