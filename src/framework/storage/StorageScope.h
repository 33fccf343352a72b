#pragma once

#include "engine/base/Enum.h"

namespace Inkvale::Framework {

/// The folder that a stored path is relative to. `Undefined` stands for a rooted path.
INKVALE_ENUM(StorageScope, Undefined = 0, Roaming = 1, Local = 2, Cache = 3);

}  // namespace Inkvale::Framework
