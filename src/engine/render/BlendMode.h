#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// Whether a picture covers what is behind it or adds light to it.
INKVALE_ENUM(BlendMode, Normal, Additive);

}  // namespace Inkvale
