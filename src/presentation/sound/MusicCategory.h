#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// The groups of sounds that have their own sources, volume and switch.
INKVALE_ENUM(MusicCategory, None = 0, Ui = 1, Ingame = 2, Music = 3);

}  // namespace Inkvale
