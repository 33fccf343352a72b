#pragma once

#include "engine/ui/UiBehaviour.h"

namespace Inkvale {

/// Clips all that is below its object, for drawing and for touches, to the upright box around its rectangle. It costs
/// less than a `Mask` and also reaches into canvases with an order of their own.
class RectMask final : public UiBehaviour {};

}  // namespace Inkvale
