#pragma once

#include "engine/base/Enum.h"

namespace Inkvale::Framework {

INKVALE_ENUM(StorageScope, Undefined = 0, Roaming = 1, Local = 2, Cache = 3);

}  // namespace Inkvale::Framework
