#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The body that an outfit is built on.
INKVALE_ENUM(SkinSkeletonType, None = 0, Thin = 1, Athlete = 2, Fat = 3);

}  // namespace Inkvale
