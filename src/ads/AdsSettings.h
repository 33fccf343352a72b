#pragma once

#include "engine/assets/Asset.h"

namespace Inkvale {

/// Reserved for settings of the game's own ad layer.
class AdsSettings final : public Asset {};

}  // namespace Inkvale
