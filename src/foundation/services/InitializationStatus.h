#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// How the start of a service ended. After a warning the service is usable.
INKVALE_ENUM(InitializationStatus, None = 0, Success = 1, Failed = 2, Warning = 3);

}  // namespace Inkvale
