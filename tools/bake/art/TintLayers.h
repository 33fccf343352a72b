#pragma once

#include "bake/art/SvgElement.h"

namespace Inkvale {

/// Takes the sprites of a sheet apart for a rig to colour. A shape marked `data-tint="main"` moves to the white sprite
/// "<id>-main", and leaves its outline and a hole in whatever was drawn before it.
SvgElement SplitTintLayers(SvgElement sheet);

}  // namespace Inkvale
